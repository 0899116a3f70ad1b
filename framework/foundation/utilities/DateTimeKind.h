#pragma once

#include <cstdint>

namespace core {

// Whether a date-time is local, universal or neither. Saved dates do not keep it.
enum class DateTimeKind : std::int32_t {
  Unspecified = 0,
  Utc = 1,
  Local = 2,
};

}  // namespace core
