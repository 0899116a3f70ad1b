#include "framework/foundation/utilities/KiloNumbers.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// "#,0": digits grouped by three.
std::string Grouped(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return negative ? "-" + digits : digits;
}

// "0.#" of a positive num / divisor: one decimal, rounded half up, left out when it is zero.
std::string OneDecimal(std::int64_t num, std::int64_t divisor) {
  const std::int64_t tenth = divisor / 10;
  const std::int64_t tenths = (num + tenth / 2) / tenth;
  const std::string whole = std::to_string(tenths / 10);
  return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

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

}  // namespace core
