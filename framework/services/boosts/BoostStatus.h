#pragma once

#include <cstdint>

namespace core {

// Flags of a boost's life: activated, expired, destroyed.
enum class BoostStatus : std::int32_t {
  None = 0,
  Active = 8,
  Expired = 32,
  Destroyed = 128,
};

}  // namespace core
