/*
 * Draws a body type from those of the creature's race, which an earlier step or the blueprint must
 * have set.
 */
#include "game/life/generation/strategies/BodyTypeGenStrategy.h"

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/traits/BodyType.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/BodyTypeManager.h"

namespace project {

void BodyTypeGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const auto bodyTypes = GameManagers::Find<BodyTypeManager>();
  const auto race = entity.Get<RaceComponent>();
  const auto chosen = bodyTypes && race ? core::ArrayExtensions::RandomElement(bodyTypes->GetBodyTypes(race->RaceId())) : nullptr;
  // Written in every case, unlike the avatar: if the manager, the race or a matching type is
  // missing, a kind already present is overwritten with Unknown.
  entity.GetOrAdd<BodyTypeComponent>()->bodyTypeKind = chosen ? chosen->bodyTypeKind : BodyTypeKind::Unknown;
}

}  // namespace project
