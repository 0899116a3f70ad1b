/*
 * Connects the services to the registries of record types, asset types, scene components,
 * component builders and scenario steps. UseServiceTypes is the way in: it hands each registry a
 * registrar function, and the registrars defined here add their entries to the registry they are
 * passed. Some service groups bring their own Register functions, which these lists call, and the
 * remaining types are added one by one. A group can appear in several lists, as localization does
 * in four, because each registry covers a different role.
 */
#include "framework/entities/core/ComponentBuilderKinds.h"

#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/EntityTypes.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/utilities/AnimationStatesConfig.h"
#include "framework/foundation/utilities/ProjectVersion.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/assets/AssetBundleCacheCreator.h"
#include "framework/services/assets/AssetCacheCreator.h"
#include "framework/services/assets/AssetLabels.h"
#include "framework/services/assets/AssetPool.h"
#include "framework/services/assets/AssetPoolCreator.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/assets/AssetSystemInitializer.h"
#include "framework/services/assets/GameAssetsDatabaseDataAsset.h"
#include "framework/services/camera/CameraTypes.h"
#include "framework/services/input/InputTypes.h"
#include "framework/services/localization/LocalizationTypes.h"
#include "framework/services/progress/ProgressComponent.h"
#include "framework/services/purchases/PurchaseTypes.h"
#include "framework/services/signals/SignalTypes.h"
#include "framework/services/scenes/DefaultSceneProcessor.h"
#include "framework/services/scenes/SceneComponent.h"
#include "framework/services/scenes/SceneComponentBuilder.h"
#include "framework/services/scenes/SceneController.h"
#include "framework/services/scenes/SceneInfo.h"
#include "framework/services/scenes/SceneInfoBehaviour.h"
#include "framework/services/scenes/SceneObjectEntityCreator.h"
#include "framework/services/scenes/SceneObjectLink.h"
#include "framework/services/scenes/SceneObjectLinkBehaviour.h"
#include "framework/services/scenes/SessionScenes.h"
#include "framework/services/scenes/SessionScenesComponentBuilder.h"
#include "framework/services/scenarios/ScenarioTypes.h"
#include "framework/services/session/SessionTypes.h"
#include "framework/services/startup/KeepAcrossLoadsBehaviour.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/stats/StatTypes.h"
#include "framework/services/time/DateTimeComponent.h"
#include "framework/services/time/DateTimeComponentBuilder.h"
#include "framework/services/time/ElapsedTimeComponent.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/SimpleTimer.h"
#include "framework/services/time/TimeCounter.h"
#include "framework/services/time/TimeInfo.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemSettings.h"
#include "framework/services/time/TimeSystemSettingsBuilder.h"
#include "framework/services/versions/VersionComponent.h"
#include "framework/services/versions/VersionsController.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"
#include "platform/ui/UiComponentKinds.h"

namespace core {

namespace {

// Asset types come in two forms here: data assets that need no more than their class, and
// EntityBuilder, which supplies its own loading function. Camera and localization add theirs
// through their own functions.
void RegisterFrameworkAssetTypes(platform::AssetTypes& types) {
  types.AddJsonDataAsset<ProjectVersion>();
  types.AddJsonDataAsset<AnimationStatesConfig>();
  types.AddJsonDataAsset<GameAssetsDatabaseDataAsset>();
  types.AddJsonDataAsset<AssetLabels>();
  RegisterCameraAssetTypes(types);
  RegisterLocalizationAssetTypes(types);
  // Registered under the class's type name. The loader makes a new blueprint on each call, so two
  // loads of the same source do not share one object.
  types.Add(platform::TypeNameOf<EntityBuilder>(), [](const platform::AssetSource& source) -> std::shared_ptr<platform::EngineObject> {
    auto blueprint = std::make_shared<EntityBuilder>();
    // The origin goes along with the JSON, so the reader knows which source the data came from.
    blueprint->ReadDesignerFile(source.Json(), source.Origin());
    // Has to follow the read, so that OnLoaded works on a blueprint that already holds its
    // designer data.
    blueprint->OnLoaded(source.Origin());
    return blueprint;
  });
}

// Each component added directly here is paired with a name written as a literal. Renaming the C++
// class therefore leaves the registered name as it was, while editing the literal changes the name
// the component is registered under.
void RegisterServiceSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<AssetSystem>("AssetSystem");
  kinds.Add<AssetPool>("AssetPool");
  kinds.Add<AssetSystemInitializer>("AssetSystemInitializer");
  kinds.Add<AssetBundleCacheCreator>("AssetBundleCacheCreator");
  kinds.Add<AssetCacheCreator>("AssetCacheCreator");
  kinds.Add<AssetPoolCreator>("AssetPoolCreator");
  RegisterInputSceneComponents(kinds);
  RegisterCameraSceneComponents(kinds);
  RegisterLocalizationSceneComponents(kinds);
  kinds.Add<ServerTimeController>("ServerTimeController");
  kinds.Add<TimeCounter>("TimeCounter");
  RegisterSignalSceneComponents(kinds);
  kinds.Add<KeepAcrossLoadsBehaviour>("KeepAcrossLoadsBehaviour");
  kinds.Add<SceneInfoBehaviour>("SceneInfoBehaviour");
  kinds.Add<SceneObjectLinkBehaviour>("SceneObjectLinkBehaviour");
  kinds.Add<DefaultSceneProcessor>("DefaultSceneProcessor");
  kinds.Add<SceneObjectEntityCreator>("SceneObjectEntityCreator");
}

// Lists builders, not the components themselves. DateTimeComponentBuilder, for example, is added
// here, while DateTimeComponent goes into the type registry through RegisterServiceTypes; a new
// component with a builder of its own follows the same split.
void RegisterServiceBuilders(ComponentBuilderKinds& kinds) {
  RegisterLocalizationBuilders(kinds);
  RegisterSessionBuilders(kinds);
  RegisterScenarioBuilders(kinds);
  kinds.Add<DateTimeComponentBuilder>();
  RegisterStatBuilders(kinds);
  kinds.Add<TimeSystemSettingsBuilder>();
  RegisterSignalBuilders(kinds);
  RegisterPurchaseBuilders(kinds);
  kinds.Add<SceneComponentBuilder>();
  kinds.Add<SessionScenesComponentBuilder>();
}

}  // namespace

// The one registrar here that other files can call, with a registry of their choosing; the others
// are local to this file and are reached through UseServiceTypes. Scene components such as
// AssetSystem are not listed, as they belong to RegisterServiceSceneComponents.
void RegisterServiceTypes(TypeRegistry& registry) {
  registry.Add<VersionComponent>();
  registry.Add<VersionsController>();
  RegisterSessionTypes(registry);
  RegisterScenarioTypes(registry);
  RegisterLocalizationTypes(registry);
  registry.Add<GameState>();
  registry.Add<TimeInfo>();
  registry.Add<DateTimeComponent>();
  registry.Add<TimeSpanComponent>();
  registry.Add<ElapsedTimeComponent>();
  RegisterStatTypes(registry);
  registry.Add<SimpleTimer>();
  registry.Add<TimeSystem>();
  registry.Add<TimeSystemSettings>();
  registry.Add<ProgressComponent>();
  RegisterSignalTypes(registry);
  RegisterPurchaseTypes(registry);
  registry.Add<SceneInfo>();
  registry.Add<SceneController>();
  registry.Add<SceneComponent>();
  registry.Add<SessionScenes>();
  registry.Add<SceneObjectLink>();
}

// Hands over function addresses and builds no service itself. A new registrar function in this
// file has no effect until it is also added here.
void UseServiceTypes() {
  // The entity framework goes first, so its registrars are added ahead of the services' own.
  UseEntityTypes();
  TypeUtilities::AddRegistrar(&RegisterServiceTypes);
  platform::AssetTypes::AddRegistrar(&RegisterFrameworkAssetTypes);
  // The first scene carries the toolkit's camera and gestures beside the services' components.
  platform::UiComponentKinds::Use();
  platform::SceneComponentKinds::AddRegistrar(&RegisterServiceSceneComponents);
  ComponentBuilderKinds::AddRegistrar(&RegisterServiceBuilders);
  // Scenario steps have a registry of their own, apart from the scenario types and scenario
  // builders that the lists above add.
  ScenarioStepKinds::AddRegistrar(&RegisterScenarioStepKinds);
}

}  // namespace core
