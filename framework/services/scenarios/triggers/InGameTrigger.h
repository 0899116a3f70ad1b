#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioTrigger.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Fires when the player is first in the game: at once when the running session is in game already,
// else at its first change to in game (a new game's start, or after the welcome-back screen).
class InGameTrigger final : public ScenarioTrigger {
 public:
  InGameTrigger() = default;
  // Settings only: the copy has no subscription.
  InGameTrigger(const InGameTrigger& other) : ScenarioTrigger(other) {}
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<InGameTrigger>(*this); }

  void Enable(const EntityPtr& activator) override;
  void Cancel() override;

 private:
  platform::Disposable sub;
};

}  // namespace core
