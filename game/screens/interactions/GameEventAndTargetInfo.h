#pragma once

#include <memory>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "game/events/gameevents/GameEvent.h"

namespace project {

// What one card of the interactions panel offers: an event of the catalog about the target (a
// character's or an item's entity; none for the courses) and where it was offered (Npc, Item or
// Courses). Both are held weakly: the catalog and the model own them.
struct GameEventAndTargetInfo {
  std::weak_ptr<GameEvent> gameEvent;
  std::weak_ptr<core::Entity> target;
  core::TypeAlias context = core::TypeAlias::None;

  // An offer about a target whose entity is gone offers nothing.
  bool LostTarget() const { return context != core::TypeAlias::Courses && !target.lock(); }
};

}  // namespace project
