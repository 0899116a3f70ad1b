#pragma once

#include <string>

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Replaces itself by the input object of the tag, or, restricting other interactions, by: restricted
// input, the object's scene object allowed, the input object, one frame, the object no longer allowed.
// Input stays restricted afterwards; a later step switches it back. An unknown tag fails the machine.
class InteractWithObjectState final : public InstantState {
 public:
  InteractWithObjectState(std::string inputObjectTag, bool restrictOtherInteractions)
      : inputObjectTag(std::move(inputObjectTag)), restrictOtherInteractions(restrictOtherInteractions) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  std::string inputObjectTag;
  bool restrictOtherInteractions;
};

}  // namespace core
