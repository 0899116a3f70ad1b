#pragma once

#include <cstdint>

namespace project {

// Saved as one byte.
enum class SexOrientation : std::uint8_t {
  Unknown = 0,
  Hetero = 1,
  Gay = 2,
  Bisexual = 3,
};

}  // namespace project
