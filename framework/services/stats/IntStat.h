#pragma once

#include <cstdint>

#include "framework/services/stats/StatComponentOf.h"
#include "framework/services/stats/TypedStat.h"

namespace core {

// An int stat whose base may be held within limits. Min and Max are plain: writing them neither
// re-clamps the base nor announces anything. Saved as 22 bytes (each limit before its flag).
class IntStat : public StatComponentOf<std::int32_t> {
 public:
  // Clamps (the minimum first, then the maximum), stops on an unchanged value, stores the base and
  // rebuilds the current value through the owner's modifiers.
  void SetBase(std::int32_t value) override;

  std::int32_t Min() const { return min; }
  void SetMin(std::int32_t value) { min = value; }
  std::int32_t Max() const { return max; }
  void SetMax(std::int32_t value) { max = value; }

  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  bool clampMin = false;
  std::int32_t min = 0;
  bool clampMax = false;
  std::int32_t max = 0;

 protected:
  IntStat() = default;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

template <class T, TypeAlias StatAlias>
using IntStatOf = TypedStat<IntStat, T, StatAlias>;

}  // namespace core
