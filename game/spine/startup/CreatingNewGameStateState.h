#pragma once

#include <memory>

#include "framework/services/statemachine/InstantState.h"

namespace core {
class Entity;
}

namespace project {

// The new-game sequence's step that makes the new game's state: a new GameState becomes the running
// game's, its Game dimension the current one, and each entry of the configuration entity's
// EntitiesComponent (when it has one) becomes an entity of its blueprint in its dimension, in list
// order. Their controllers are initialized later by the sequence. Run after Game::Initialize.
class CreatingNewGameStateState final : public core::InstantState {
 public:
  explicit CreatingNewGameStateState(std::shared_ptr<core::Entity> newGameEntity) : newGameEntity(std::move(newGameEntity)) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;

 private:
  std::shared_ptr<core::Entity> newGameEntity;
};

}  // namespace project
