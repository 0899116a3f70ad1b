#pragma once

#include <memory>

#include "framework/services/statemachine/InstantState.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Lets the object take pointer events under restricted input. Completes; an object already gone changes nothing.
class AddAllowedSceneObjectForInput final : public InstantState {
 public:
  explicit AddAllowedSceneObjectForInput(const std::shared_ptr<platform::SceneObject>& allowed) : allowed(allowed) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  platform::ObjectHandle<platform::SceneObject> allowed;
};

}  // namespace core
