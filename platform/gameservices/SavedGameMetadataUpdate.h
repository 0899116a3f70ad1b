#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What a commit changes in a saved game's metadata besides its data.
struct SavedGameMetadataUpdate {
  std::int64_t playedTimeTicks = 0;
  std::string description;
};

}  // namespace platform
