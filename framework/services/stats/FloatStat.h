#pragma once

#include "framework/services/stats/StatComponentOf.h"
#include "framework/services/stats/TypedStat.h"

namespace core {

// A float stat whose base may be held within limits, read through the virtual Min and Max.
// Saved as 22 bytes (each limit before its flag).
class FloatStat : public StatComponentOf<float> {
 public:
  // Clamps (the minimum first, then the maximum), stops only on an identical value (a difference
  // below the smallest subnormal; a NaN is always a change), stores the base and rebuilds the
  // current value through the owner's modifiers.
  void SetBase(float value) override;

  virtual float Min() const { return min; }
  virtual void SetMin(float value) { min = value; }
  virtual float Max() const { return max; }
  virtual void SetMax(float value) { max = value; }

  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  bool clampMin = false;
  float min = 0;
  bool clampMax = false;
  float max = 0;

 protected:
  FloatStat() = default;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

template <class T, TypeAlias StatAlias>
using FloatStatOf = TypedStat<FloatStat, T, StatAlias>;

}  // namespace core
