#pragma once

#include <memory>

#include "framework/services/scenarios/ScenarioTrigger.h"
#include "framework/services/time/SimpleTimer.h"

namespace core {

// Fires when a timer of the running game's time system ends: game time, so it stands still while the
// game is paused. Designer field: "time" (seconds, 5).
class WaitTrigger final : public ScenarioTrigger {
 public:
  WaitTrigger() = default;
  // Settings only: the copy has no timer.
  WaitTrigger(const WaitTrigger& other) : ScenarioTrigger(other), time(other.time) {}
  std::shared_ptr<ScenarioStep> Copy() const override { return std::make_shared<WaitTrigger>(*this); }

  void Enable(const EntityPtr& activator) override;
  void Cancel() override;

  float time = 5;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    ScenarioTrigger::VisitJsonFields(visitor);
    visitor.Field("time", time);
  }

 private:
  SimpleTimerPtr simpleTimer;
};

}  // namespace core
