/*
 * Builds short number texts with integer arithmetic. The floating-point overloads of KiloFormat
 * first clamp and truncate to int32, then share the integer version, whose thresholds are tested
 * from the largest down. WholeGrouped rounds instead and covers the int64 range.
 */
#include "framework/foundation/utilities/KiloNumbers.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// "#,0": digits grouped by three.
std::string Grouped(std::int64_t value) {
  // The magnitude in unsigned arithmetic: negating the lowest int64 would overflow.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string grouped = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: "1234567" gets one before "2"
    // and one before "5".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// "0.#" of a positive num / divisor: one decimal, rounded half up, left out when it is zero.
std::string OneDecimal(std::int64_t num, std::int64_t divisor) {
  const std::int64_t tenth = divisor / 10;
  // 12,345 with divisor 1,000 gives 12,395 / 100 = 123 tenths, "12.3". Rounding can carry: 99,950
  // gives "100", not "100.0".
  const std::int64_t tenths = (num + tenth / 2) / tenth;
  const std::string whole = std::to_string(tenths / 10);
  return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

// The limits are tested before the cast because converting an out-of-range double to an integer is
// undefined.
std::int32_t TruncatedToInt(double num) {
  if (std::isnan(num)) return 0;
  if (num >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (num <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(num);
}

}  // namespace

std::string KiloNumbers::KiloFormat(std::int32_t num) {
  if (num >= 100'000'000) return Grouped(num / 1'000'000) + "M";
  if (num >= 10'000'000) return OneDecimal(num, 1'000'000) + "M";
  if (num >= 100'000) return Grouped(num / 1'000) + "K";
  if (num >= 10'000) return OneDecimal(num, 1'000) + "K";
  return Grouped(num);
}

std::string KiloNumbers::KiloFormat(float num) { return KiloFormat(TruncatedToInt(static_cast<double>(num))); }
std::string KiloNumbers::KiloFormat(double num) { return KiloFormat(TruncatedToInt(num)); }

std::string KiloNumbers::WholeGrouped(double num) {
  if (std::isnan(num)) return "0";
  const double rounded = std::round(num);
  // 2^63 is the first double beyond int64.
  constexpr double limit = 9223372036854775808.0;
  if (rounded >= limit) return Grouped(std::numeric_limits<std::int64_t>::max());
  if (rounded <= -limit) return Grouped(std::numeric_limits<std::int64_t>::min());
  // A rounded -0.0 becomes integer 0 here, which is why no sign appears.
  return Grouped(static_cast<std::int64_t>(rounded));
}

}  // namespace core
