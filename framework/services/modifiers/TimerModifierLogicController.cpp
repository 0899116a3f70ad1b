/*
 * Applies a modifier to one named timer. The settings name the timer, ModifyStat finds it in the
 * target's TimersComponent, and the settings' own ModifyStat does the arithmetic on it. ModifyStat
 * and OrderKey both reach the settings through Settings, which looks them up on the entity and
 * keeps them.
 */
#include "framework/services/modifiers/TimerModifierLogicController.h"

#include <typeinfo>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/time/TimersComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

void TimerModifierLogicController::ModifyStat(StatComponent& stat) {
  auto* timers = dynamic_cast<TimersComponent*>(&stat);
  if (!timers)
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(stat)), platform::TypeNameOf<TimersComponent>()));
  const TimerModifierSettings& settings = Settings();
  if (const auto timer = timers->Find(settings.timerId)) settings.ModifyStat(*timer);
}

// The key is the numeric value of the modification rule, so renumbering the rules changes the
// keys.
std::int32_t TimerModifierLogicController::OrderKey() { return static_cast<std::int32_t>(Settings().modificationRule); }

const TimerModifierSettings& TimerModifierLogicController::Settings() {
  // The lookup waits for the first use and is repeated only until it succeeds; without an entity
  // it is skipped and the throw below follows.
  if (!timerModifierSettings && e) timerModifierSettings = e->GetShared<TimerModifierSettings>();
  if (!timerModifierSettings)
    throw platform::InvalidOperationException(ToString() + " has no TimerModifierSettings in its blueprint");
  return *timerModifierSettings;
}

}  // namespace core
