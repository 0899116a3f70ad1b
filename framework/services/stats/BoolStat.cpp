/*
 * Stores a new base for an on/off stat and has the current value rebuilt from it, and reads and
 * writes the stat's three values.
 */
#include "framework/services/stats/BoolStat.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void BoolStat::SetBase(bool value) {
  // Setting the same base again triggers neither a rebuild nor a change message.
  if (value == baseValue) return;
  baseValue = value;
  RebuildFromBase();
}

void BoolStat::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteBool(baseValue);
  writer.WriteBool(currentValue);
  writer.WriteBool(initialValue);
}

void BoolStat::LoadBinary(BinaryReader& reader, SerializationContext*) {
  baseValue = reader.ReadBool();
  currentValue = reader.ReadBool();
  initialValue = reader.ReadBool();
}

}  // namespace core
