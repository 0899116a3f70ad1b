#pragma once

#include <cstdint>

namespace core {

// When an expiry starts: as the modifier or boost is applied, or when outside code asks.
enum class ExpirationStarts : std::int32_t {
  OnApply = 0,
  Manually = 1,
};

}  // namespace core
