/*
 * Asks the shared Android controller to sign in with the mode given to the state. A missing
 * controller is only logged and the flow goes on; the outcome shows in the controller's flags.
 */
#include "framework/services/cloud/AndroidPGSSignIn.h"

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace core {

void AndroidPGSSignIn::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto controller = CloudSaveControllers::AndroidPlayGamesServices())
    controller->SignIn(mode);
  else
    platform::Log::Error("AndroidPGSSignIn: the game-services controller is not made yet");
  stateMachine->StateCompleted(*this);
}

}  // namespace core
