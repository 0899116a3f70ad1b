#pragma once

#include <cstdint>

namespace core {

// The family of aliases a designer's choice is made from.
enum class AliasRestriction : std::int32_t {
  EntityTypes = 1,
  Controllers = 2,
  Stats = 4,
  RefContexts = 8,
  SceneObjectLink = 16,
  Components = 32,
  Specified = 64,
};

}  // namespace core
