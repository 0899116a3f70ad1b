/*
 * Does the checked part of span arithmetic and joins spans to dates. Spans made from fractional
 * seconds or milliseconds share one rounding and range check, while sums and differences of spans
 * are checked on the ticks themselves. Date arithmetic passes the span's ticks to DateTime.
 */
#include "framework/foundation/utilities/TimeSpan.h"

#include <cmath>

#include "platform/core/Exceptions.h"

namespace core {

namespace {

TimeSpan FromMillisecondsRounded(double milliseconds) {
  // NaN needs its own test, since it compares false with both limits below; the infinities are
  // caught there.
  if (std::isnan(milliseconds)) throw platform::ArgumentOutOfRangeException("TimeSpan does not accept NaN");
  const double rounded = std::round(milliseconds);
  // The int64 range in milliseconds, kept a little inside so the product cannot overflow.
  constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond);
  if (rounded >= limit || rounded <= -limit) throw platform::ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long");
  // Rounding comes before scaling, so the ticks are whole milliseconds: 2.5 ms becomes 3 ms, and
  // -2.5 ms becomes -3 ms.
  return TimeSpan(static_cast<std::int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromMillisecondsRounded(seconds * 1000.0); }

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromMillisecondsRounded(milliseconds); }

TimeSpan TimeSpan::operator+(const TimeSpan& other) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
    throw platform::ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(const TimeSpan& other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
    throw platform::ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long");
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
  // The int64 minimum has no positive counterpart, so negating it would overflow.
  if (ticks_ == std::numeric_limits<std::int64_t>::min())
    throw platform::ArgumentOutOfRangeException("Negating the minimum value of a TimeSpan is invalid");
  return TimeSpan(-ticks_);
}

DateTime operator+(const DateTime& dateTime, const TimeSpan& span) { return dateTime.AddTicks(span.Ticks()); }

DateTime operator-(const DateTime& dateTime, const TimeSpan& span) {
  // Tested before the negation below, which would overflow for this one value.
  if (span == TimeSpan::MinValue())
    throw platform::ArgumentException("The added or subtracted value results in an un-representable DateTime");
  return dateTime.AddTicks(-span.Ticks());
}

TimeSpan operator-(const DateTime& later, const DateTime& earlier) { return TimeSpan(later.TicksSince(earlier)); }

DateTime DateOf(const DateTime& dateTime) {
  // Ticks past the last whole day are taken off and the kind is carried over; adding TimeOfDayOf
  // to the result gives back the same ticks.
  return DateTime(dateTime.Ticks() - dateTime.Ticks() % DateTime::TicksPerDay, dateTime.Kind());
}

TimeSpan TimeOfDayOf(const DateTime& dateTime) { return TimeSpan(dateTime.Ticks() % DateTime::TicksPerDay); }

}  // namespace core
