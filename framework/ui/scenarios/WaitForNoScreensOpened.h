#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioStep.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Waits until no general game screen is showing: completes at once when none is, else in the first
// frame with none. "CompleteImmediately" and "Cancel" fail it.
class WaitForNoScreensOpened final : public ScenarioStep {
 public:
  WaitForNoScreensOpened() = default;
  // Settings only: the copy has no subscription.
  WaitForNoScreensOpened(const WaitForNoScreensOpened& other) : ScenarioStep(other) {}
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<WaitForNoScreensOpened>(*this); }

  void Enter(const StackStateMachinePtr& stateMachine) override;
  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) override;

 private:
  void EndSubscription();

  platform::Disposable sub;
};

}  // namespace core
