/*
 * Draws an avatar set matching the creature's race and gender, so the steps that set those must
 * run earlier. Without a race the step ends, while a missing gender component is added and its
 * initial value used.
 */
#include "game/life/generation/strategies/AvatarGenStrategy.h"

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/RaceComponent.h"

namespace project {

void AvatarGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const auto avatars = GameManagers::Find<AvatarsManager>();
  const auto race = entity.Get<RaceComponent>();
  if (!avatars || !race) return;
  const auto chosen = core::ArrayExtensions::RandomElement(avatars->GetAvatars(race->RaceId(), entity.GetOrAdd<GenderComponent>()->gender));
  // When nothing was drawn, the avatar component is not even added.
  if (chosen) entity.GetOrAdd<AvatarsInfoComponent>()->SetAvatarId(chosen->Id());
}

}  // namespace project
