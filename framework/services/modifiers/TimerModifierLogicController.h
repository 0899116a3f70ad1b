#pragma once

#include <memory>

#include "framework/services/modifiers/ModifierLogicController.h"
#include "framework/services/modifiers/TimerModifierSettings.h"

namespace core {

// Changes the speed factor of one named timer of the target's timers record, by the float rules.
class TimerModifierLogicController final : public ModifierLogicController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimerModifierLogicController;

  TimerModifierLogicController() = default;
  explicit TimerModifierLogicController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The stat must be a TimersComponent (InvalidCastException otherwise); no timer of the settings'
  // name changes nothing.
  void ModifyStat(StatComponent& stat) override;
  std::int32_t OrderKey() override;

 private:
  const TimerModifierSettings& Settings();

  std::shared_ptr<TimerModifierSettings> timerModifierSettings;
};

}  // namespace core
