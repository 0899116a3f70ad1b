#pragma once

#include "framework/entities/core/Entity.h"

namespace project {

// The running game's hero entity, for readers below the game registry (generation steps that follow
// the hero, restriction candidates).
class HeroEntity {
 public:
  // The first entity of the hero's type in the Game dimension; nothing before it exists.
  static core::EntityPtr Find();
};

}  // namespace project
