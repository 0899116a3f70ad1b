#pragma once

#include <memory>

#include "framework/services/statemachine/InstantState.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Takes the object off the objects allowed under restricted input. Completes; an object already gone changes nothing.
class RemoveAllowedSceneObjectForInput final : public InstantState {
 public:
  explicit RemoveAllowedSceneObjectForInput(const std::shared_ptr<platform::SceneObject>& restricted) : restricted(restricted) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  platform::ObjectHandle<platform::SceneObject> restricted;
};

}  // namespace core
