/*
 * Finds or adds the component a generation step writes its stat to, and turns a rule's float into
 * the int an int stat holds.
 */
#include "game/life/generation/GeneratedStat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/foundation/registry/RestrictAlias.h"

namespace project {

core::ComponentPtr GeneratedStat::On(core::Entity& entity, core::TypeAlias alias) {
  try {
    // A std::exception thrown here becomes a null pointer, so the caller has a result to test and
    // the exception does not end the creature's generation.
    return entity.GetOrAddComponent(alias);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::int32_t GeneratedStat::ToInt(float value) {
  if (std::isnan(value)) return 0;
  // The clamp runs in double because float cannot hold 2147483647 exactly, and casting an
  // out-of-range value would be undefined: 3.9 gives 3, -3.9 gives -3 and 3e9 gives 2147483647.
  const double truncated = std::trunc(static_cast<double>(value));
  return static_cast<std::int32_t>(std::clamp(truncated, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

bool GeneratedStat::IsFloatOrIntStat(core::TypeAlias alias) {
  const auto& floats = core::RestrictAlias::FloatStatAliases();
  const auto& ints = core::RestrictAlias::IntStatAliases();
  return std::find(floats.begin(), floats.end(), alias) != floats.end() || std::find(ints.begin(), ints.end(), alias) != ints.end();
}

}  // namespace project
