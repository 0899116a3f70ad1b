#include "game/events/restrictions/RestrictionCandidates.h"

#include <map>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"

namespace project {

namespace {

std::map<core::TypeAlias, RestrictionCandidates::Source>& Sources() {
  static std::map<core::TypeAlias, RestrictionCandidates::Source> sources;
  return sources;
}

}  // namespace

void RestrictionCandidates::SetSource(core::TypeAlias alias, Source source) { Sources()[alias] = std::move(source); }

void RestrictionCandidates::ClearSources() { Sources().clear(); }

std::optional<std::vector<core::EntityPtr>> RestrictionCandidates::Of(core::TypeAlias alias) {
  switch (alias) {
    case core::TypeAlias::Hero: {
      std::vector<core::EntityPtr> hero;
      if (auto found = Hero()) hero.push_back(std::move(found));
      return hero;
    }
    case core::TypeAlias::Npc:
    case core::TypeAlias::Item:
    case core::TypeAlias::Pet: {
      const auto found = Sources().find(alias);
      if (found == Sources().end() || !found->second) return std::vector<core::EntityPtr>{};
      return found->second();
    }
    default:
      return std::nullopt;
  }
}

core::EntityPtr RestrictionCandidates::Hero() {
  const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
  if (!game) return nullptr;
  const auto heroes = game->GetEntitiesByType(core::TypeAlias::Hero);
  return heroes.empty() ? nullptr : heroes.front();
}

}  // namespace project
