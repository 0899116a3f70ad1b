/*
 * Looks the hero up anew on each call and caches nothing, so callers must handle null, also when
 * no Game dimension exists.
 */
#include "game/life/creatures/HeroEntity.h"

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"

namespace project {

core::EntityPtr HeroEntity::Find() {
  const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
  if (!game) return nullptr;
  const auto heroes = game->GetEntitiesByType(core::TypeAlias::Hero);
  return heroes.empty() ? nullptr : heroes.front();
}

}  // namespace project
