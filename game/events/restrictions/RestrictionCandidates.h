#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAlias.h"

namespace project {

// The entities a restriction on an alias chooses among: the hero alone for Hero; for Npc the hero's
// living characters in the relations' order; for Item and Pet the source the owning mechanic installs
// (the items of the hero's inventory, the hero's living pets), none while it has not. An installed
// source replaces the relations for Npc. Nothing at all for any other alias.
class RestrictionCandidates {
 public:
  using Source = std::function<std::vector<core::EntityPtr>()>;

  static void SetSource(core::TypeAlias alias, Source source);
  static void ClearSources();
  static std::optional<std::vector<core::EntityPtr>> Of(core::TypeAlias alias);
  // The running game's hero entity; nothing before it exists.
  static core::EntityPtr Hero();
};

}  // namespace project
