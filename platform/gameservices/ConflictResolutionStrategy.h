#pragma once

namespace platform {

// Which version of a saved game wins when several are stored under one name.
enum class ConflictResolutionStrategy {
  UseLongestPlaytime,
  UseMostRecentlySaved,
};

}  // namespace platform
