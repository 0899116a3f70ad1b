#pragma once

#include <filesystem>

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Deletes the file when there is one at the path; a failure to delete is ignored. Always completes;
// the lists are not updated (a rescan follows where needed).
class DeleteSaveState final : public core::InstantState {
 public:
  explicit DeleteSaveState(std::filesystem::path path) : path(std::move(path)) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;

 private:
  std::filesystem::path path;
};

}  // namespace project
