#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "framework/entities/core/Entity.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/IntStat.h"

namespace project {

// The stat a stat generation step writes: the entity's component of the alias, added when missing.
class GeneratedStat {
 public:
  // Nothing when the alias names no component class.
  static core::ComponentPtr On(core::Entity& entity, core::TypeAlias alias);
  // Truncation toward zero, saturating at the int32 range; not-a-number gives 0.
  static std::int32_t ToInt(float value);
  // A rule's value in the stat's own type: for an int stat, ToInt.
  template <class TStat>
  static auto Stored(float value) {
    if constexpr (std::is_same_v<TStat, core::IntStat>)
      return ToInt(value);
    else
      return value;
  }
  static bool IsFloatOrIntStat(core::TypeAlias alias);
};

}  // namespace project
