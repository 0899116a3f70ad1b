/*
 * Tells the shared registries which types this layer supplies. UseSpineTypes hands each registry
 * the address of one function below, and that function adds the types when the registry calls it.
 * A new type belongs in the function for its kind.
 */
#include "game/spine/SpineTypes.h"

#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/scenarios/ScenarioStepKinds.h"
#include "game/spine/cycle/GameCycleComponent.h"
#include "game/spine/cycle/GameCycleController.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/PatchesConfig.h"
#include "game/spine/saves/SaveGameHideHandler.h"
#include "game/spine/saves/SaveController.h"
#include "game/spine/scenarios/AllowSaveStep.h"
#include "game/spine/scenarios/FocusCamera.h"
#include "game/spine/scenarios/ForbidSaveStep.h"
#include "game/spine/user/PremiumCurrencyController.h"
#include "game/spine/startup/AppConfig.h"
#include "game/spine/startup/AppInitializer.h"
#include "game/spine/startup/GameConfigs.h"
#include "game/spine/user/UserDataController.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace project {

namespace {

// Controllers and the cycle component, added by type alone with no name given here.
void RegisterSpineTypes(core::TypeRegistry& registry) {
  registry.Add<AllSavesController>();
  registry.Add<SaveController>();
  registry.Add<UserDataController>();
  registry.Add<PremiumCurrencyController>();
  registry.Add<GameCycleController>();
  registry.Add<GameCycleComponent>();
}

// Configuration assets read as JSON data.
void RegisterSpineAssetTypes(platform::AssetTypes& types) {
  types.AddJsonDataAsset<PatchesConfig>();
  types.AddJsonDataAsset<AppConfig>();
  types.AddJsonDataAsset<GameConfigs>();
}

// The string is the name the component kind is registered under; it is separate from the class
// name, so renaming the class does not change it.
void RegisterSpineSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<AppInitializer>("AppInitializer");
  kinds.Add<SaveGameHideHandler>("SaveGameHideHandler");
}

// Scenario steps, keyed by name in the same way.
void RegisterSpineScenarioStepKinds(core::ScenarioStepKinds& kinds) {
  kinds.Add<FocusCamera>("FocusCamera");
  kinds.Add<ForbidSaveStep>("ForbidSaveStep");
  kinds.Add<AllowSaveStep>("AllowSaveStep");
}

}  // namespace

// The service layer's call stays first, so its registrars are in place before this layer's.
void UseSpineTypes() {
  core::UseServiceTypes();
  core::TypeUtilities::AddRegistrar(&RegisterSpineTypes);
  platform::AssetTypes::AddRegistrar(&RegisterSpineAssetTypes);
  core::ScenarioStepKinds::AddRegistrar(&RegisterSpineScenarioStepKinds);
  platform::SceneComponentKinds::AddRegistrar(&RegisterSpineSceneComponents);
}

}  // namespace project
