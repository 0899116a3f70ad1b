#pragma once

#include <memory>

#include "framework/services/statemachine/InstantState.h"

namespace core {

class Entity;

// A placeholder step: it keeps the scene source and completes at once. Scenes are loaded by the scene
// controller's own loading state.
class LoadSceneState final : public InstantState {
 public:
  explicit LoadSceneState(std::shared_ptr<Entity> sceneSource) : sceneSource(std::move(sceneSource)) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  std::shared_ptr<Entity> sceneSource;
};

}  // namespace core
