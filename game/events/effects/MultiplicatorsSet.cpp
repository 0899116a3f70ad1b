/*
 * Tests the restrictions of each multiplier in turn and keeps the largest value that passes.
 */
#include "game/events/effects/MultiplicatorsSet.h"

#include <algorithm>
#include <optional>

namespace project {

float MultiplicatorsSet::GetMultiplier(const core::Entity& target) const {
  if (target.Type() != core::TypeAlias::Hero) return 1;
  // Unset until one passes, so a lone passing 0.5 gives 0.5 and is not raised to 1.
  std::optional<float> best;
  for (const Multiplicator& multiplicator : multiplicators) {
    // An empty slot counts as failed, so it rules out its whole multiplier.
    const bool passes = std::all_of(multiplicator.restrictions.begin(), multiplicator.restrictions.end(),
                                    [](const RecordSlot<Restriction>& restriction) { return restriction && restriction->IsAcceptable(false); });
    if (passes) best = best ? std::max(*best, multiplicator.multiplier) : multiplicator.multiplier;
  }
  return best.value_or(1);
}

}  // namespace project
