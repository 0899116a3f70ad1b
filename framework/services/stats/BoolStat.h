#pragma once

#include "framework/services/stats/StatComponentOf.h"
#include "framework/services/stats/TypedStat.h"

namespace core {

// A stat that is on or off; no limits. Saved as three bools: base, current, initial.
class BoolStat : public StatComponentOf<bool> {
 public:
  void SetBase(bool value) override;

  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 protected:
  BoolStat() = default;
};

template <class T, TypeAlias StatAlias>
using BoolStatOf = TypedStat<BoolStat, T, StatAlias>;

}  // namespace core
