/*
 * Limits and stores the base of an int stat, has the current value rebuilt from it, and carries
 * the values and limits to and from binary and JSON.
 */
#include "framework/services/stats/IntStat.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void IntStat::SetBase(std::int32_t value) {
  if (clampMin && value < min) value = min;
  if (clampMax && value > max) value = max;
  // Compared after clamping: with an active maximum of 100 and a base of 100, setting 130 becomes
  // 100 and stops here, with no rebuild.
  if (value == baseValue) return;
  baseValue = value;
  RebuildFromBase();
}

void IntStat::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteInt32(baseValue);
  writer.WriteInt32(currentValue);
  writer.WriteInt32(initialValue);
  writer.WriteInt32(min);
  writer.WriteBool(clampMin);
  writer.WriteInt32(max);
  writer.WriteBool(clampMax);
}

void IntStat::LoadBinary(BinaryReader& reader, SerializationContext*) {
  // The saved current value is taken as it is; nothing is clamped or rebuilt from the base here.
  baseValue = reader.ReadInt32();
  currentValue = reader.ReadInt32();
  initialValue = reader.ReadInt32();
  min = reader.ReadInt32();
  clampMin = reader.ReadBool();
  max = reader.ReadInt32();
  clampMax = reader.ReadBool();
}

void IntStat::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  StatComponentOf::VisitJsonFields(visitor);
  visitor.Field("clampMin", clampMin);
  visitor.Field("min", min);
  visitor.Field("clampMax", clampMax);
  visitor.Field("max", max);
}

}  // namespace core
