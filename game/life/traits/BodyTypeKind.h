#pragma once

#include <cstdint>

namespace project {

// Saved as one byte.
enum class BodyTypeKind : std::uint8_t {
  Unknown = 0,
  Thin = 1,
  Normal = 2,
  Athletic = 3,
  Fattish = 4,
  Fat = 5,
};

}  // namespace project
