/*
 * Runs the ordinary stat effect on the target, then subtracts the reported change from the same
 * part of the same stat on a second entity. The base step has to come first, because its result is
 * the amount to move. A change of 0 ends the work before the source is looked up.
 */
#include "game/events/effects/stat/VampireStatGameEffect.h"

#include <algorithm>
#include <limits>

#include "framework/foundation/registry/TypeAliasNames.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/IntStat.h"
#include "platform/core/Log.h"

namespace project {

core::EntityPtr VampireStatGameEffect::Source() const {
  auto source = GetEntityByTypeAlias(vampireTypeAlias);
  if (!source) {
    const auto name = core::NameOfTypeAlias(vampireTypeAlias);
    platform::Log::Error("Vampire source cannot be found for " + (name ? std::string(*name) : std::to_string(static_cast<int>(vampireTypeAlias))));
  }
  return source;
}

// Example: a target going from 10 to 15 returns 5 and a source at 20 drops to 15; a change of -5
// would raise that source to 25.
float VampireStatGameEffect::FloatOnCalculate() {
  const float change = StatGameEffect::FloatOnCalculate();
  if (change == 0) return change;
  if (const auto source = Source())
    if (const auto stat = FloatStatOf(*source)) WritePart(*stat, ReadPart(*stat) - change);
  return change;
}

std::int32_t VampireStatGameEffect::IntOnCalculate() {
  const std::int32_t change = StatGameEffect::IntOnCalculate();
  if (change == 0) return change;
  if (const auto source = Source())
    if (const auto stat = IntStatOf(*source)) {
      // Computed in 64 bits because subtracting a large negative change could overflow int32.
      const std::int64_t lowered = static_cast<std::int64_t>(ReadPart(*stat)) - change;
      WritePart(*stat, static_cast<std::int32_t>(std::clamp<std::int64_t>(lowered, std::numeric_limits<std::int32_t>::min(),
                                                                          std::numeric_limits<std::int32_t>::max())));
    }
  return change;
}

void VampireStatGameEffect::VisitEffectFields(platform::JsonFieldVisitor& visitor) {
  StatGameEffect::VisitEffectFields(visitor);
  visitor.Field("vampireTypeAlias", vampireTypeAlias);
}

}  // namespace project
