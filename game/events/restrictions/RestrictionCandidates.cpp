/*
 * Supplies the entities a restriction is tested against, by alias. Installed sources answer for
 * characters, items and pets, while the hero is looked up directly. Of asks anew on each call and
 * caches nothing, so its answer follows the running game.
 */
#include "game/events/restrictions/RestrictionCandidates.h"

#include <map>

#include "game/life/creatures/HeroEntity.h"
#include "game/life/creatures/Npc.h"
#include "game/life/relations/RelationsController.h"

namespace project {

namespace {

std::map<core::TypeAlias, RestrictionCandidates::Source>& Sources() {
  static std::map<core::TypeAlias, RestrictionCandidates::Source> sources;
  return sources;
}

// The hero's living characters, in the relations' order.
std::vector<core::EntityPtr> HeroAliveNpcs() {
  std::vector<core::EntityPtr> npcs;
  const auto hero = HeroEntity::Find();
  const auto relations = hero ? hero->GetExisting<RelationsController>() : nullptr;
  // No hero, or a hero without relations, means no characters, not an error.
  if (!relations) return npcs;
  for (const auto& npc : relations->GetAliveNpcs()) npcs.push_back(npc->GetEntity());
  return npcs;
}

}  // namespace

// A later source replaces the earlier one for that alias. One set for Hero has no effect, as Of
// does not consult it.
void RestrictionCandidates::SetSource(core::TypeAlias alias, Source source) { Sources()[alias] = std::move(source); }

void RestrictionCandidates::ClearSources() { Sources().clear(); }

std::optional<std::vector<core::EntityPtr>> RestrictionCandidates::Of(core::TypeAlias alias) {
  switch (alias) {
    case core::TypeAlias::Hero: {
      std::vector<core::EntityPtr> hero;
      if (auto found = Hero()) hero.push_back(std::move(found));
      // Without a hero this is an empty list, which still counts as a supported alias.
      return hero;
    }
    case core::TypeAlias::Npc: {
      const auto found = Sources().find(alias);
      // An installed source replaces the hero's living characters entirely; an empty function
      // counts as none.
      if (found != Sources().end() && found->second) return found->second();
      return HeroAliveNpcs();
    }
    case core::TypeAlias::Item:
    case core::TypeAlias::Pet: {
      const auto found = Sources().find(alias);
      // Items and pets have no fallback, so until a source is installed no candidate exists and
      // their restrictions fail.
      if (found == Sources().end() || !found->second) return std::vector<core::EntityPtr>{};
      return found->second();
    }
    default:
      return std::nullopt;
  }
}

core::EntityPtr RestrictionCandidates::Hero() { return HeroEntity::Find(); }

}  // namespace project
