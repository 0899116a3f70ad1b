#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One stored version of a saved game. An opened name that holds no version yet has an empty id.
struct SavedGameMetadata {
  std::string name;
  std::string id;
  // 100-ns ticks of total time played, as the game reported it on the last write.
  std::int64_t playedTimeTicks = 0;
  std::string description;
  // Order of writing: a later version has a greater number.
  std::int64_t sequence = 0;

  bool IsStored() const { return !id.empty(); }
};

}  // namespace platform
