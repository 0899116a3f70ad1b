/*
 * Makes the Android controller, publishes it in CloudSaveControllers and sets it up, then
 * completes within the same call. Later sign-in and wait states find the controller through that
 * shared slot.
 */
#include "framework/services/cloud/AndroidPGSInit.h"

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void AndroidPGSInit::Enter(const StackStateMachinePtr& stateMachine) {
  auto controller = std::make_shared<AndroidPlayGamesServicesController>();
  CloudSaveControllers::SetAndroidPlayGamesServices(controller);
  controller->Initialize();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
