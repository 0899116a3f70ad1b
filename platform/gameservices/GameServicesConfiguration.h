#pragma once

namespace platform {

// The features a game-services client is set up with.
struct GameServicesConfiguration {
  bool enableSavedGames = false;
};

}  // namespace platform
