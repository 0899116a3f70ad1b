/*
 * Writes and reads two limits with their flags; the bytes carry no field names, so the read order
 * must match the write order exactly.
 */
#include "framework/services/stats/IntMinMax.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void IntMinMax::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  // A limit is written even when its flag is off, which keeps the record's size fixed.
  writer.WriteBool(clampMin);
  writer.WriteInt32(min);
  writer.WriteBool(clampMax);
  writer.WriteInt32(max);
}

void IntMinMax::LoadBinary(BinaryReader& reader, SerializationContext*) {
  clampMin = reader.ReadBool();
  min = reader.ReadInt32();
  clampMax = reader.ReadBool();
  max = reader.ReadInt32();
}

}  // namespace core
