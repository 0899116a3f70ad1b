/*
 * Removes a regular file and leaves a directory alone; both file system calls report through an
 * error code instead of throwing, so completion is still reached.
 */
#include "game/spine/saves/DeleteSaveState.h"

#include <system_error>

#include "framework/services/statemachine/IStackStateMachine.h"

namespace project {

void DeleteSaveState::Enter(const core::StackStateMachinePtr& stateMachine) {
  std::error_code ignored;
  if (!path.empty() && std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  stateMachine->StateCompleted(*this);
}

}  // namespace project
