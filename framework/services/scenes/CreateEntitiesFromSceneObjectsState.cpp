/*
 * Collects the entity creators of the loaded scenes, runs them in ascending creationPriority and
 * completes in the same call.
 */
#include "framework/services/scenes/CreateEntitiesFromSceneObjectsState.h"

#include <algorithm>

#include "framework/services/scenes/SceneObjectEntityCreator.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/engine/Engine.h"

namespace core {

void CreateEntitiesFromSceneObjectsState::Enter(const StackStateMachinePtr& stateMachine) {
  auto creators = platform::Engine::Current().Scenes().FindObjectsOfType<SceneObjectEntityCreator>();
  // Creators of equal priority keep the order in which they were found: 2, 0, 2 runs as 0, then
  // both 2s.
  std::stable_sort(creators.begin(), creators.end(),
                   [](const auto& a, const auto& b) { return a->creationPriority < b->creationPriority; });
  for (const auto& creator : creators) creator->CreateEntity();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
