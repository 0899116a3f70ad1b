/*
 * Forwards stat changes and ordering to the entity's NumericalModifierSettings, fetched on first
 * use.
 */
#include "framework/services/modifiers/NumericalModifierLogicController.h"

#include "framework/entities/core/Entity.h"
#include "framework/services/stats/StatComponent.h"
#include "platform/core/Exceptions.h"

namespace core {

void NumericalModifierLogicController::ModifyStat(StatComponent& stat) { Settings().ModifyStat(stat); }

// The rule's number is the sort key, so Multiply (0) runs before SetToValue (3).
std::int32_t NumericalModifierLogicController::OrderKey() { return static_cast<std::int32_t>(Settings().modificationRule); }

// The found settings are kept; a failed lookup is not, so the next call tries again.
const NumericalModifierSettings& NumericalModifierLogicController::Settings() {
  if (!numericalModifierSettings && e) numericalModifierSettings = e->GetShared<NumericalModifierSettings>();
  if (!numericalModifierSettings)
    throw platform::InvalidOperationException(ToString() + " has no NumericalModifierSettings in its blueprint");
  return *numericalModifierSettings;
}

}  // namespace core
