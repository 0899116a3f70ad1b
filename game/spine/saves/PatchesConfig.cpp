/*
 * Resolves the configured patch ids once, then runs the patches that a save needs.
 */
#include "game/spine/saves/PatchesConfig.h"

#include "framework/services/assets/AssetSystem.h"

namespace project {

const std::vector<std::shared_ptr<Patch>>& PatchesConfig::Patches() {
  if (!isResolved) {
    resolved.clear();
    for (const auto& id : patches)
      if (auto patch = core::AssetSystem::GetObject<Patch>(id)) resolved.push_back(std::move(patch));
    // Set even when nothing was found, so later changes to the ids have no effect; SetPatches sets
    // it too and bypasses the lookup.
    isResolved = true;
  }
  return resolved;
}

void PatchesConfig::SetPatches(std::vector<std::shared_ptr<Patch>> list) {
  resolved = std::move(list);
  isResolved = true;
}

void PatchesConfig::PatchGameState(core::GameState& gameState, const core::ISaveMeta& saveMeta) {
  // A patch with version 10002 runs on a save of 10001 but not on one of 10002.
  for (const auto& patch : Patches())
    if (patch->patchVersion > saveMeta.Version()) patch->PatchGameState(gameState);
}

}  // namespace project
