/*
 * Scales one stat change by each matching buff modifier in turn, so the multipliers compound.
 */
#include "game/events/effects/GameEffectModifier.h"

namespace project {

float GameEffectModifier::ModifyGameEffectValue(const std::vector<const std::vector<GameEffectModifier>*>& modifierLists,
                                                core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value) {
  for (const std::vector<GameEffectModifier>* modifiers : modifierLists) {
    if (!modifiers) continue;
    for (const GameEffectModifier& modifier : *modifiers) {
      if (modifier.targetAlias != targetAlias || modifier.targetComponentAlias != targetComponentAlias) continue;
      // A multiplier below 0 flips the side for the next modifier: 10 with a positive multiplier
      // of -1 becomes -10, then a negative multiplier of 0.5 gives -5.
      value *= value >= 0 ? modifier.positiveMultiplier : modifier.negativeMultiplier;
    }
  }
  return value;
}

}  // namespace project
