#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/services/statemachine/IStackState.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A tutorial's handle on something the player must interact with: a scene component found by its tag
// through the input controller, pushed by a scenario as the state AsState() answers. Entered, it waits
// for the interaction its kind decides on and completes; "CompleteImmediately" and "Cancel" fail it.
// It registers with the scene's input controller when it starts and leaves when destroyed.
// The state is a separate object holding the component weakly, so a machine never keeps a destroyed
// scene component alive; a state whose component is gone fails when entered.
class InputObject : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::string inputObjectTag;

  // The state of this object on a machine; one per object, the same on every call.
  StackStatePtr AsState();

  void Enter(const StackStateMachinePtr& stateMachine);
  void HandleMessage(std::string_view context);
  bool IsEntered() const { return !stateMachine.expired(); }

 protected:
  InputObject() = default;
  InputObject(const InputObject& other) : platform::EngineComponent(other), platform::JsonFields(other), inputObjectTag(other.inputObjectTag) {}

  virtual void OnEnter() = 0;
  virtual void Purge() = 0;
  // Only while entered: purges, forgets the machine, then reports.
  void Complete();
  void Fail();

  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  std::weak_ptr<IStackStateMachine> stateMachine;
  StackStatePtr state;
};

}  // namespace core
