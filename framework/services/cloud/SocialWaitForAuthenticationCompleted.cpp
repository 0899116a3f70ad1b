/*
 * Points the wait in AuthenticationWaitState at the social controller's flag. An empty slot gives
 * null, which ends the wait on entry.
 */
#include "framework/services/cloud/SocialWaitForAuthenticationCompleted.h"

#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/cloud/ISocialController.h"

namespace core {

const platform::ReactiveProperty<bool>* SocialWaitForAuthenticationCompleted::Completed() const {
  const auto controller = CloudSaveControllers::Social();
  return controller ? &controller->AnyAuthenticationCompleted() : nullptr;
}

}  // namespace core
