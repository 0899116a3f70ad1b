#pragma once

#include <cstdint>

namespace core {

// Whether the player is in the running game.
enum class SessionState : std::int32_t {
  None = 0,
  InGame = 1,
};

}  // namespace core
