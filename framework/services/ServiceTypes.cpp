#include "framework/entities/core/ComponentBuilderKinds.h"

#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/EntityTypes.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/utilities/ProjectVersion.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/assets/AssetBundleCacheCreator.h"
#include "framework/services/session/EntitiesComponent.h"
#include "framework/services/session/EntitiesComponentBuilder.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/assets/AssetCacheCreator.h"
#include "framework/services/assets/AssetLabels.h"
#include "framework/services/assets/AssetPool.h"
#include "framework/services/assets/AssetPoolCreator.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/assets/AssetSystemInitializer.h"
#include "framework/services/assets/GameAssetsDatabaseDataAsset.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/CommonLocalizationKeysBuilder.h"
#include "framework/services/localization/CompositeLocalizableText.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/DescriptionComponentBuilder.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/localization/LocalizationDraftBehaviour.h"
#include "framework/services/localization/LocalizationKeys.h"
#include "framework/services/localization/LocalizationSettings.h"
#include "framework/services/localization/LocalizationSource.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/services/localization/NameComponentBuilder.h"
#include "framework/services/localization/RichTextLocalized.h"
#include "framework/services/localization/StaticLocalizableText.h"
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
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

namespace {

void RegisterFrameworkAssetTypes(platform::AssetTypes& types) {
  types.AddJsonDataAsset<ProjectVersion>();
  types.AddJsonDataAsset<GameAssetsDatabaseDataAsset>();
  types.AddJsonDataAsset<AssetLabels>();
  types.AddJsonDataAsset<LocalizationSettings>();
  types.AddJsonDataAsset<LocalizationSource>();
  types.AddJsonDataAsset<LocalizationKeys>();
  types.Add(platform::TypeNameOf<EntityBuilder>(), [](const platform::AssetSource& source) -> std::shared_ptr<platform::EngineObject> {
    auto blueprint = std::make_shared<EntityBuilder>();
    blueprint->ReadDesignerFile(source.Json(), source.Origin());
    blueprint->OnLoaded(source.Origin());
    return blueprint;
  });
}

void RegisterServiceSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<AssetSystem>("AssetSystem");
  kinds.Add<AssetPool>("AssetPool");
  kinds.Add<AssetSystemInitializer>("AssetSystemInitializer");
  kinds.Add<AssetBundleCacheCreator>("AssetBundleCacheCreator");
  kinds.Add<AssetCacheCreator>("AssetCacheCreator");
  kinds.Add<AssetPoolCreator>("AssetPoolCreator");
  kinds.Add<InputController>("InputController");
  kinds.Add<StaticLocalizableText>("StaticLocalizableText");
  kinds.Add<CompositeLocalizableText>("CompositeLocalizableText");
  kinds.Add<RichTextLocalized>("RichTextLocalized");
  kinds.Add<LocalizationDraftBehaviour>("LocalizationDraftBehaviour");
  kinds.Add<ServerTimeController>("ServerTimeController");
  kinds.Add<TimeCounter>("TimeCounter");
  RegisterSignalSceneComponents(kinds);
  kinds.Add<KeepAcrossLoadsBehaviour>("KeepAcrossLoadsBehaviour");
  kinds.Add<SceneInfoBehaviour>("SceneInfoBehaviour");
  kinds.Add<SceneObjectLinkBehaviour>("SceneObjectLinkBehaviour");
  kinds.Add<DefaultSceneProcessor>("DefaultSceneProcessor");
  kinds.Add<SceneObjectEntityCreator>("SceneObjectEntityCreator");
}

void RegisterServiceBuilders(ComponentBuilderKinds& kinds) {
  kinds.Add<NameComponentBuilder>();
  kinds.Add<DescriptionComponentBuilder>();
  kinds.Add<DateTimeComponentBuilder>();
  RegisterStatBuilders(kinds);
  kinds.Add<TimeSystemSettingsBuilder>();
  RegisterSignalBuilders(kinds);
  RegisterPurchaseBuilders(kinds);
  kinds.Add<SceneComponentBuilder>();
  kinds.Add<SessionScenesComponentBuilder>();
  kinds.Add<CommonLocalizationKeysBuilder>();
  kinds.Add<EntitiesComponentBuilder>();
}

}  // namespace

void RegisterServiceTypes(TypeRegistry& registry) {
  registry.Add<VersionComponent>();
  registry.Add<ApplicationState>();
  registry.Add<SessionStateComponent>();
  registry.Add<EntitiesComponent>();
  registry.Add<SessionController>();
  registry.Add<GameState>();
  registry.Add<NameComponent>();
  registry.Add<DescriptionComponent>();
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
  registry.Add<CommonLocalizationKeys>();
  registry.Add<LocalizationController>();
}

void UseServiceTypes() {
  UseEntityTypes();
  TypeUtilities::AddRegistrar(&RegisterServiceTypes);
  platform::AssetTypes::AddRegistrar(&RegisterFrameworkAssetTypes);
  platform::SceneComponentKinds::AddRegistrar(&RegisterServiceSceneComponents);
  ComponentBuilderKinds::AddRegistrar(&RegisterServiceBuilders);
}

}  // namespace core
