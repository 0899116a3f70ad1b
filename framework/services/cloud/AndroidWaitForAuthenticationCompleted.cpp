/*
 * Points the wait in AuthenticationWaitState at a flag inside the shared Android controller. The
 * pointer is valid only while a shared_ptr still holds that controller.
 */
#include "framework/services/cloud/AndroidWaitForAuthenticationCompleted.h"

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/CloudSaveControllers.h"

namespace core {

const platform::ReactiveProperty<bool>* AndroidWaitForAuthenticationCompleted::Completed() const {
  const auto controller = CloudSaveControllers::AndroidPlayGamesServices();
  return controller ? &controller->AnyAuthenticationCompleted() : nullptr;
}

}  // namespace core
