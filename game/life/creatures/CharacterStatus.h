#pragma once

#include <cstdint>

namespace project {

// Saved as one byte. None until the creature first hears its health.
enum class CharacterStatus : std::uint8_t {
  None = 0,
  Alive = 1,
  Dead = 2,
};

}  // namespace project
