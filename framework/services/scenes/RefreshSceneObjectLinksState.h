#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Refreshes the application scene controller's register of scene-object links, so that entities
// bound to objects of the scene find them; then completes.
class RefreshSceneObjectLinksState final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
