#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioTrigger.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Fires when the player is in the game's main view: at once when already there, else in the first
// frame that finds them there.
class OnGameViewScreenTrigger final : public ScenarioTrigger {
 public:
  OnGameViewScreenTrigger() = default;
  // Settings only: the copy has no subscription.
  OnGameViewScreenTrigger(const OnGameViewScreenTrigger& other) : ScenarioTrigger(other) {}
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<OnGameViewScreenTrigger>(*this); }

  void Enable(const EntityPtr& activator) override;
  void Cancel() override;

 private:
  platform::Disposable sub;
};

}  // namespace core
