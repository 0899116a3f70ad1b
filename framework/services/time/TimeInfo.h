#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/utilities/TimeSpan.h"

namespace core {

// A time of day in hours and minutes. Stored as given; the arithmetic answers normalized values
// (0..23 hours, 0..59 minutes), wrapping around the day.
class TimeInfo final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimeInfo;

  TimeInfo() = default;
  TimeInfo(std::int32_t hours, std::int32_t minutes) : hours(hours), minutes(minutes) {}
  explicit TimeInfo(BlankTag) {}

  // Of the stored values, wrapping as a 32-bit number would.
  std::int32_t TotalSeconds() const;

  // Minutes borrow from and carry into the hours by floor division: 10:00 - 0:30 is 9:30.
  TimeInfo Normalize() const;
  TimeInfo operator+(const TimeInfo& other) const;
  TimeInfo operator-(const TimeInfo& other) const;

  // Hours first, then minutes, on the stored values.
  bool operator<(const TimeInfo& other) const;
  bool operator>(const TimeInfo& other) const { return other < *this; }
  bool operator<=(const TimeInfo& other) const { return !(other < *this); }
  bool operator>=(const TimeInfo& other) const { return !(*this < other); }

  // A span of that many hours and minutes; one too long raises ArgumentOutOfRangeException.
  TimeSpan ToTimeSpan() const;
  // min when this is not later than min, else this; then that when earlier than max, else max.
  // Answers one of the three instances themselves.
  const TimeInfo& Clamp(const TimeInfo& min, const TimeInfo& max) const;

  // "9:5": plain integers, no leading zeros.
  std::string ToString() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::int32_t hours = 0;
  std::int32_t minutes = 0;
};

}  // namespace core
