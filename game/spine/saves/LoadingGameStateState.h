#pragma once

#include "framework/services/saves/ISaveMeta.h"
#include "framework/services/statemachine/InstantState.h"

namespace project {

// Reads the save and hands its game state on to be patched and set; a failed read fails the state
// with the reader's error (101, 102, 103), and no save fails it with none.
class LoadingGameStateState final : public core::InstantState {
 public:
  explicit LoadingGameStateState(core::SaveMetaPtr saveMeta) : saveMeta(std::move(saveMeta)) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;

 private:
  core::SaveMetaPtr saveMeta;
};

}  // namespace project
