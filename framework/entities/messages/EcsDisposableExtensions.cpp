#include "framework/entities/messages/EcsDisposableExtensions.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/DisposableController.h"

namespace core {

platform::Disposable EcsDisposableExtensions::AddToEntity(const platform::Disposable& disposable, Entity& entity) {
  EntityBindingsUtility::GetOrCreateController<DisposableController>(entity)->AddDisposableOnDestroy(disposable);
  return disposable;
}

platform::Disposable EcsDisposableExtensions::AddToMain(const platform::Disposable& disposable,
                                                        const MainControllerPtr& mainController) {
  if (mainController && mainController->GetEntity()) return AddToEntity(disposable, *mainController->GetEntity());
  if (disposable) disposable->Dispose();
  return disposable;
}

}  // namespace core
