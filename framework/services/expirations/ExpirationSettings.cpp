/*
 * Stores the expiry settings in two forms, a positional binary record and named JSON fields. The
 * binary record carries no field names, so LoadBinary must read the same fields, with the same
 * widths and in the same order, as SaveBinary writes them.
 */
#include "framework/services/expirations/ExpirationSettings.h"

#include <vector>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace core {

void ExpirationSettings::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  // Enums are saved as their numbers, so renumbering an enumerator changes the meaning of existing
  // saves.
  writer.WriteInt32(static_cast<std::int32_t>(expirationStarts));
  writer.WriteInt32(static_cast<std::int32_t>(expirationConditions));
  WriteObjectIfExists(writer, timeInfo, context);
  writer.WriteSingle(baseCountdown);
  // Saved beside the base value, so a countdown that differs from it survives a load.
  writer.WriteSingle(currentCountdown);
  writer.WriteBool(expirationAlarm);
  writer.WriteInt32(alarmBefore);
}

void ExpirationSettings::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  expirationStarts = static_cast<ExpirationStarts>(reader.ReadInt32());
  expirationConditions = static_cast<ExpirationConditions>(reader.ReadInt32());
  timeInfo = ReadObjectIfExists<TimeInfo>(reader, context);
  baseCountdown = reader.ReadSingle();
  currentCountdown = reader.ReadSingle();
  expirationAlarm = reader.ReadBool();
  alarmBefore = reader.ReadInt32();
}

void ExpirationSettings::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("expirationStarts", expirationStarts);
  visitor.Field("expirationConditions", expirationConditions);
  // The time of day as [hours, minutes]; [] for none.
  std::vector<std::int32_t> time;
  if (timeInfo) time = {timeInfo->hours, timeInfo->minutes};
  visitor.Field("timeInfo", time);
  // Exactly two numbers make a TimeInfo: [7, 30] gives hours 7 and minutes 30, while [] or [7]
  // gives null. When writing, timeInfo is left alone.
  if (visitor.IsReading()) timeInfo = time.size() == 2 ? std::make_shared<TimeInfo>(time[0], time[1]) : nullptr;
  visitor.Field("baseCountdown", baseCountdown);
  visitor.Field("currentCountdown", currentCountdown);
  visitor.Field("expirationAlarm", expirationAlarm);
  visitor.Field("alarmBefore", alarmBefore);
}

}  // namespace core
