#pragma once

#include <memory>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "game/life/creatures/Character.h"
#include "game/life/creatures/Creature.h"

namespace project {

// The creature (or character) whose entity an effect targets; nothing for any other entity.
class TargetCreature {
 public:
  template <class T = Creature>
  static std::shared_ptr<T> Of(const core::EntityPtr& target) {
    return target ? std::dynamic_pointer_cast<T>(core::EntityBindingsUtility::ExistingMainController(*target)) : nullptr;
  }
};

}  // namespace project
