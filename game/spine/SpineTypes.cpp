#include "game/spine/SpineTypes.h"

#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/scenarios/ScenarioStepKinds.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/PatchesConfig.h"
#include "game/spine/saves/SaveController.h"
#include "game/spine/scenarios/FocusCamera.h"
#include "game/spine/user/PremiumCurrencyController.h"
#include "game/spine/user/UserDataController.h"
#include "platform/engine/assets/AssetTypes.h"

namespace project {

namespace {

void RegisterSpineTypes(core::TypeRegistry& registry) {
  registry.Add<AllSavesController>();
  registry.Add<SaveController>();
  registry.Add<UserDataController>();
  registry.Add<PremiumCurrencyController>();
}

void RegisterSpineAssetTypes(platform::AssetTypes& types) { types.AddJsonDataAsset<PatchesConfig>(); }

void RegisterSpineScenarioStepKinds(core::ScenarioStepKinds& kinds) { kinds.Add<FocusCamera>("FocusCamera"); }

}  // namespace

void UseSpineTypes() {
  core::UseServiceTypes();
  core::TypeUtilities::AddRegistrar(&RegisterSpineTypes);
  platform::AssetTypes::AddRegistrar(&RegisterSpineAssetTypes);
  core::ScenarioStepKinds::AddRegistrar(&RegisterSpineScenarioStepKinds);
}

}  // namespace project
