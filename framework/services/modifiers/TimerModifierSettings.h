#pragma once

#include <string>
#include <string_view>

#include "framework/services/modifiers/NumericalModifierSettings.h"

namespace core {

// A numerical modifier of the speed of one named timer of the target's timers record: the factor
// is 1 by default, 0 holds the timer, 2 makes it ring twice as early. Blueprint data only.
class TimerModifierSettings final : public NumericalModifierSettings {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimerModifierSettings;
  static constexpr TypeAlias RequiredController = TypeAlias::TimerModifierLogicController;
  static constexpr std::string_view DefaultTimer = "DefaultTimer";

  TimerModifierSettings() = default;
  explicit TimerModifierSettings(BlankTag blank) : NumericalModifierSettings(blank), timerId() {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  std::string timerId{DefaultTimer};

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    NumericalModifierSettings::VisitJsonFields(visitor);
    visitor.Field("timerId", timerId);
  }
};

}  // namespace core
