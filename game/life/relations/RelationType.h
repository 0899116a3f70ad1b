#pragma once

#include <cstdint>

namespace project {

// What a relation kind is to the hero, as flags: a kind may be both family and friends.
enum class RelationType : std::int32_t {
  None = 0,
  Family = 1,
  Friends = 2,
  Pets = 4,
};

}  // namespace project
