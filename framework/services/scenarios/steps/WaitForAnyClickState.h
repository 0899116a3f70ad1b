#pragma once

#include "framework/services/statemachine/InterruptibleState.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Waits for a press of the primary pointer anywhere, through a watcher object of its own that lives
// until the press or the interruption.
class WaitForAnyClickState final : public InterruptibleState {
 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;

 private:
  void DestroyWatcher();

  platform::ObjectHandle<platform::SceneObject> waitForClick;
};

}  // namespace core
