#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/services/statemachine/InstantState.h"

namespace project {

// A named step made of smaller ones: entered, it replaces itself by the states the function builds.
class ReplaceWithStates final : public core::InstantState {
 public:
  using Builder = std::function<std::vector<core::StackStatePtr>()>;

  ReplaceWithStates(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;
  std::string ToString() const override { return name; }

 private:
  std::string name;
  Builder build;
};

}  // namespace project
