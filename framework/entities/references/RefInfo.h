#pragma once

#include <memory>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

class Entity;

// One single reference as resolved now: the entity is nothing when its id no longer names one.
struct RefInfo {
  std::shared_ptr<Entity> reference;
  TypeAlias refContext = TypeAlias::None;
};

}  // namespace core
