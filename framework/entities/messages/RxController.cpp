#include "framework/entities/messages/RxController.h"

namespace core {

void RxController::Disable() {
  if (isDisposed) return;
  typeAliasGenericNotifiers = TypeAliasCollection<std::shared_ptr<platform::SubjectBase>>();
  isDisposed = true;
}

}  // namespace core
