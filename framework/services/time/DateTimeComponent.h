#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/utilities/TimeSpan.h"

namespace core {

// A date and time kept on an entity, such as the time a save was written. Saved as its ticks; the
// kind is not kept.
class DateTimeComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::DateTimeComponent;

  DateTimeComponent() = default;
  explicit DateTimeComponent(DateTime dateTime) : dateTime(dateTime) {}
  explicit DateTimeComponent(BlankTag) {}

  DateTime Date() const { return DateOf(dateTime); }
  TimeSpan TimeOfDay() const { return TimeOfDayOf(dateTime); }
  // That date and time with 0 seconds; a date that does not exist raises ArgumentException.
  void SetDateToGameStartDate(int year, int month, int day, int hours, int minutes);

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  DateTime dateTime;
};

}  // namespace core
