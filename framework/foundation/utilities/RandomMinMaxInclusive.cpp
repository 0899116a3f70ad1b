#include "framework/foundation/utilities/RandomMinMaxInclusive.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/core/EngineRandom.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

// The draws are reserved up front so the list never grows, but a huge range must not allocate for
// values that will never be drawn.
constexpr std::int64_t ReservedDrawsLimit = 1 << 16;

}  // namespace

RandomMinMaxInclusive::RandomMinMaxInclusive(std::int32_t min, std::int32_t max) : min(min), max(max) {
  if (max < min)
    throw platform::ArgumentOutOfRangeException(fmt::format("max ({}) must not be below min ({})", max, min));
  if (max == std::numeric_limits<std::int32_t>::max())
    throw platform::ArgumentOutOfRangeException(fmt::format("max must be below {}", max));
  const std::int64_t values = static_cast<std::int64_t>(max) - min + 1;
  previousGenerated.reserve(static_cast<std::size_t>(std::min(values, ReservedDrawsLimit)));
}

bool RandomMinMaxInclusive::RollNewRandom(std::int32_t& number) {
  if (static_cast<std::int64_t>(previousGenerated.size()) > static_cast<std::int64_t>(max) - min) {
    number = -1;
    return false;
  }
  std::int32_t drawn = 0;
  do {
    drawn = platform::EngineRandom::Range().Range(min, max + 1);
  } while (std::find(previousGenerated.begin(), previousGenerated.end(), drawn) != previousGenerated.end());
  previousGenerated.push_back(drawn);
  number = drawn;
  return true;
}

}  // namespace core
