/*
 * Runs a shared effect looked up by its asset id, and hands that function to the life mechanics'
 * lookup through Install.
 */
#include "game/events/effects/GameEffectsById.h"

#include "framework/services/assets/AssetSystem.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/turns/GameEffectsByIdLookup.h"
#include "platform/core/Log.h"

namespace project {

void GameEffectsById::Calculate(const std::string& effectId, const core::EntityPtr& invoker) {
  const auto assets = core::AssetSystem::Instance();
  const auto effect = assets ? assets->GetObjectOfId<GameEffect>(effectId) : nullptr;
  // A missing asset system ends here too, with the same message.
  if (!effect) {
    platform::Log::Error("No game effect '" + effectId + "'");
    return;
  }
  // The returned results are discarded.
  effect->Calculate(invoker);
}

void GameEffectsById::Install() { GameEffectsByIdLookup::SetCalculator(&GameEffectsById::Calculate); }

}  // namespace project
