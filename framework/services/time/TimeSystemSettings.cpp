/*
 * Saves and loads the speed rates and mode as a plain sequence without field names, so SaveBinary
 * and LoadBinary must keep the same order and types. JSON covers the same five fields, but by
 * name.
 */
#include "framework/services/time/TimeSystemSettings.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void TimeSystemSettings::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteSingle(normalSpeedRate);
  writer.WriteSingle(fastSpeedRate);
  writer.WriteSingle(veryFastSpeedRate);
  writer.WriteSingle(currentTimeSpeedRate);
  // One byte is enough because the enum's underlying type is uint8_t.
  writer.WriteByte(static_cast<std::uint8_t>(timeSpeedMode));
}

void TimeSystemSettings::LoadBinary(BinaryReader& reader, SerializationContext*) {
  normalSpeedRate = reader.ReadSingle();
  fastSpeedRate = reader.ReadSingle();
  veryFastSpeedRate = reader.ReadSingle();
  currentTimeSpeedRate = reader.ReadSingle();
  timeSpeedMode = static_cast<TimeSpeedMode>(reader.ReadByte());
  // The flag is not in the stream, so it is reset here; otherwise loading into a used object would
  // keep its old value.
  timeIsRunning = false;
}

void TimeSystemSettings::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("normalSpeedRate", normalSpeedRate);
  visitor.Field("fastSpeedRate", fastSpeedRate);
  visitor.Field("veryFastSpeedRate", veryFastSpeedRate);
  visitor.Field("currentTimeSpeedRate", currentTimeSpeedRate);
  visitor.Field("timeSpeedMode", timeSpeedMode);
}

}  // namespace core
