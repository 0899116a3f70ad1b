/*
 * Builds the stored date and time from calendar parts and moves it to and from the binary stream;
 * setting or loading replaces the whole previous value.
 */
#include "framework/services/time/DateTimeComponent.h"

#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace core {

void DateTimeComponent::SetDateToGameStartDate(int year, int month, int day, int hours, int minutes) {
  dateTime = DateTime(year, month, day, hours, minutes, 0);
}

void DateTimeComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { Write(writer, dateTime); }

void DateTimeComponent::LoadBinary(BinaryReader& reader, SerializationContext*) { dateTime = ReadDateTime(reader); }

}  // namespace core
