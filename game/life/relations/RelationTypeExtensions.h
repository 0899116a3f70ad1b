#pragma once

#include <cstdint>

#include "game/life/relations/RelationType.h"

namespace project {

class RelationTypeExtensions {
 public:
  // True when the two share at least one flag.
  static bool OfType(RelationType first, RelationType second) {
    return (static_cast<std::int32_t>(first) & static_cast<std::int32_t>(second)) != 0;
  }
};

}  // namespace project
