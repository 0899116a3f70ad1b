#include "framework/entities/messages/DisposableController.h"

namespace core {

void DisposableController::SetEntity(const EntityPtr& entity) {
  EntityController::SetEntity(entity);
  disposablesOnDestroy = std::make_shared<platform::CompositeDisposable>();
}

void DisposableController::AddDisposableOnDestroy(const platform::Disposable& disposable) {
  if (!disposable) return;
  if (!disposablesOnDestroy || disposablesOnDestroy->IsDisposed()) {
    disposable->Dispose();
    return;
  }
  disposablesOnDestroy->Add(disposable);
}

void DisposableController::Disable() {
  if (disposablesOnDestroy) disposablesOnDestroy->Dispose();
}

}  // namespace core
