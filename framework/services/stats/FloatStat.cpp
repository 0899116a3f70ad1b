/*
 * Limits and stores the base of a float stat, has the current value rebuilt from it, and carries
 * the values and limits to and from binary and JSON.
 */
#include "framework/services/stats/FloatStat.h"

#include <cmath>
#include <limits>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void FloatStat::SetBase(float value) {
  if (clampMin && value < Min()) value = Min();
  // The maximum has the last word when the limits cross: with minimum 5 and maximum 3, a value of
  // 4 is raised to 5 and then lowered to 3.
  if (clampMax && value > Max()) value = Max();
  if (std::fabs(baseValue - value) < std::numeric_limits<float>::denorm_min()) return;
  baseValue = value;
  RebuildFromBase();
}

void FloatStat::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteSingle(baseValue);
  writer.WriteSingle(currentValue);
  writer.WriteSingle(initialValue);
  writer.WriteSingle(min);
  writer.WriteBool(clampMin);
  writer.WriteSingle(max);
  writer.WriteBool(clampMax);
}

void FloatStat::LoadBinary(BinaryReader& reader, SerializationContext*) {
  // The fields are filled directly, with no clamping and no rebuild, in the same order as
  // SaveBinary writes them.
  baseValue = reader.ReadSingle();
  currentValue = reader.ReadSingle();
  initialValue = reader.ReadSingle();
  min = reader.ReadSingle();
  clampMin = reader.ReadBool();
  max = reader.ReadSingle();
  clampMax = reader.ReadBool();
}

void FloatStat::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  StatComponentOf::VisitJsonFields(visitor);
  visitor.Field("clampMin", clampMin);
  visitor.Field("min", min);
  visitor.Field("clampMax", clampMax);
  visitor.Field("max", max);
}

}  // namespace core
