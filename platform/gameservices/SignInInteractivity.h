#pragma once

#include <cstdint>

namespace platform {

// How far a sign-in may go to reach the player: the services' own values.
enum class SignInInteractivity : std::int32_t {
  NoPrompt = 0,
  CanPromptAlways = 1,
  CanPromptOnce = 2,
};

}  // namespace platform
