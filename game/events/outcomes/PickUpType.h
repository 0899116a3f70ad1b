#pragma once

#include <cstdint>

namespace project {

// How an outcome finds the event that follows it.
enum class PickUpType : std::int32_t {
  Direct = 0,
  Strategy = 1,
};

}  // namespace project
