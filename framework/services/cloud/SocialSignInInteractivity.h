#pragma once

#include <cstdint>

namespace core {

// How far a social sign-in may go to ask the player.
enum class SocialSignInInteractivity : std::int32_t {
  NoPrompt = 0,
  CanPromptAlways = 1,
  CanPromptOnce = 2,
};

}  // namespace core
