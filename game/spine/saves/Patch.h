#pragma once

#include <cstdint>

#include "framework/services/saves/GameState.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// A designer asset that brings a game state saved by an older version up to date. Each concrete
// patch is a class of its own, registered as an asset type; the asset's type name chooses it.
class Patch : public platform::DataAsset, public platform::JsonFields {
 public:
  // Saves of a lower version get this patch.
  std::int32_t patchVersion = 10002;

  virtual void PatchGameState(core::GameState& gameState) = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("patchVersion", patchVersion); }
};

}  // namespace project
