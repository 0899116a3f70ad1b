#pragma once

#include <cstdint>

namespace project {

// Saved as one byte.
enum class ProblemStatus : std::uint8_t {
  None = 0,
  Active = 1,
  Resolved = 2,
  Expired = 3,
};

}  // namespace project
