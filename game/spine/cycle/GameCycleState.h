#pragma once

#include <cstdint>

namespace project {

// Where the game cycle stands: a session closed (at start-up, and early in every new game, load and
// exit) or active (near the end of a new game or load).
enum class GameCycleState : std::int32_t {
  None = 0,
  SessionClosed = 1,
  SessionActive = 2,
};

}  // namespace project
