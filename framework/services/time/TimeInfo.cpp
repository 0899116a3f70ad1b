/*
 * Does clock arithmetic that wraps around the day. Normalize and both operators widen the fields
 * to 64 bits and share one helper, which carries minutes into hours before wrapping the hours at
 * 24. Comparison, conversion and saving work on the stored values without normalizing them.
 */
#include "framework/services/time/TimeInfo.h"

#include <fmt/format.h>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

// Floor division and a modulo in 0..divisor-1, on 64 bits so sums of stored values cannot overflow.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  // Division truncates toward zero, so a negative remainder needs one step down: -15 / 60 gives 0,
  // and the floor is -1. The divisor must be positive.
  const std::int64_t quotient = value / divisor;
  return value % divisor < 0 ? quotient - 1 : quotient;
}

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
  const std::int64_t rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

TimeInfo Normalized(std::int64_t hours, std::int64_t minutes) {
  // For 0:15 - 0:30 the minutes are -15: the carry is -1, hours become 23 and minutes 45, so
  // 23:45.
  const std::int64_t allHours = hours + FloorDiv(minutes, 60);
  return TimeInfo(static_cast<std::int32_t>(FloorMod(allHours, 24)), static_cast<std::int32_t>(FloorMod(minutes, 60)));
}

std::int64_t TotalMinutes(const TimeInfo& time) {
  return static_cast<std::int64_t>(time.hours) * 60 + time.minutes;
}

}  // namespace

std::int32_t TimeInfo::TotalSeconds() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(hours) * 3600 +
                                                              static_cast<std::int64_t>(minutes) * 60));
}

TimeInfo TimeInfo::Normalize() const { return Normalized(hours, minutes); }

TimeInfo TimeInfo::operator+(const TimeInfo& other) const {
  return Normalized(static_cast<std::int64_t>(hours) + other.hours, static_cast<std::int64_t>(minutes) + other.minutes);
}

TimeInfo TimeInfo::operator-(const TimeInfo& other) const {
  return Normalized(static_cast<std::int64_t>(hours) - other.hours, static_cast<std::int64_t>(minutes) - other.minutes);
}

bool TimeInfo::operator<(const TimeInfo& other) const {
  // Minutes are not carried here, so a stored 1:90 sorts before 2:00 although it is longer.
  if (hours != other.hours) return hours < other.hours;
  return minutes < other.minutes;
}

TimeSpan TimeInfo::ToTimeSpan() const {
  std::int64_t ticks = 0;
  // The minutes fit in 64 bits but their ticks may not, so the product is checked.
  if (__builtin_mul_overflow(TotalMinutes(*this), TimeSpan::TicksPerMinute, &ticks))
    throw platform::ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long");
  return TimeSpan(ticks);
}

const TimeInfo& TimeInfo::Clamp(const TimeInfo& min, const TimeInfo& max) const {
  // Whole minutes order the same as the spans and cannot overflow.
  const TimeInfo& lower = TotalMinutes(*this) <= TotalMinutes(min) ? min : *this;
  // With min later than max the answer is max. The result may refer to an argument, so do not keep
  // it when that argument is a temporary.
  return TotalMinutes(lower) < TotalMinutes(max) ? lower : max;
}

std::string TimeInfo::ToString() const { return fmt::format("{}:{}", hours, minutes); }

void TimeInfo::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteInt32(hours);
  writer.WriteInt32(minutes);
}

void TimeInfo::LoadBinary(BinaryReader& reader, SerializationContext*) {
  hours = reader.ReadInt32();
  minutes = reader.ReadInt32();
}

}  // namespace core
