#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/saves/ISaveMeta.h"
#include "game/spine/saves/Patch.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// The ordered save patches, fetched by type. Designer field "patches": the asset ids of the patches.
class PatchesConfig final : public platform::DataAsset, public platform::JsonFields {
 public:
  // The listed patches, found through the asset system on first use; a missing one (logged by the
  // asset system) is left out.
  const std::vector<std::shared_ptr<Patch>>& Patches();
  void SetPatches(std::vector<std::shared_ptr<Patch>> list);

  // Every patch whose version is above the save's, in list order.
  void PatchGameState(core::GameState& gameState, const core::ISaveMeta& saveMeta);

  std::vector<std::string> patches;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("patches", patches); }

 private:
  std::vector<std::shared_ptr<Patch>> resolved;
  bool isResolved = false;
};

}  // namespace project
