#pragma once

#include <cstdint>

namespace project {

// Which lists of the game-event manager hold an event; an event may stand in several.
enum class Tags : std::int32_t {
  None = 0,
  Interaction = 1,
  Random = 2,
  Plot = 4,
  Death = 8,
  Spell = 16,
};

class TriggerTypesExtensions {
 public:
  // True when the two flag sets share a bit.
  static constexpr bool IsOfType(Tags tags, Tags wanted) {
    return (static_cast<std::int32_t>(tags) & static_cast<std::int32_t>(wanted)) != 0;
  }
};

}  // namespace project
