/*
 * Raises or forces the shared loading progress and completes the state within Enter.
 */
#include "framework/services/progress/SetLoadingProgressState.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

const std::shared_ptr<ManualProgress>& SetLoadingProgressState::GetManualProgress() {
  // The local static is built once, on the first call, so all states move the same object.
  static const std::shared_ptr<ManualProgress> shared = std::make_shared<ManualProgress>();
  return shared;
}

void SetLoadingProgressState::Enter(const StackStateMachinePtr& stateMachine) {
  // The progress is set before completion is reported, so whatever runs next already sees the new
  // value.
  GetManualProgress()->SetProgress(progress, force);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
