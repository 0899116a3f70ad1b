#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Asks the platform game services for the cloud autosave and completes when they answer; a readable
// one becomes the list's cloud save, anything else leaves it as it was. Signed out (or without the
// services' controller) it completes at once.
class ResolveCloudSave final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
};

}  // namespace project
