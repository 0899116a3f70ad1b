/*
 * Makes the localization classes known to the four registries that create or load them: component
 * types, data assets, component builders and scene components. The functions share no state and
 * each fills only the registry it is given. A new class has to be added to the function of its
 * kind.
 */
#include "framework/services/localization/LocalizationTypes.h"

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

namespace core {

// These are entity components; labels placed in scenes belong in
// RegisterLocalizationSceneComponents instead.
void RegisterLocalizationTypes(TypeRegistry& registry) {
  registry.Add<NameComponent>();
  registry.Add<DescriptionComponent>();
  registry.Add<CommonLocalizationKeys>();
  registry.Add<LocalizationController>();
}

// All three are data assets that list their fields in VisitJsonFields.
void RegisterLocalizationAssetTypes(platform::AssetTypes& types) {
  types.AddJsonDataAsset<LocalizationSettings>();
  types.AddJsonDataAsset<LocalizationSource>();
  types.AddJsonDataAsset<LocalizationKeys>();
}

// LocalizationController gets no builder here, unlike the other three component types.
void RegisterLocalizationBuilders(ComponentBuilderKinds& kinds) {
  kinds.Add<NameComponentBuilder>();
  kinds.Add<DescriptionComponentBuilder>();
  kinds.Add<CommonLocalizationKeysBuilder>();
}

// The names are given as strings, so renaming a class does not change the name it is registered
// under; scene data that uses a name depends on the string staying the same.
void RegisterLocalizationSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<StaticLocalizableText>("StaticLocalizableText");
  kinds.Add<CompositeLocalizableText>("CompositeLocalizableText");
  kinds.Add<RichTextLocalized>("RichTextLocalized");
  kinds.Add<LocalizationDraftBehaviour>("LocalizationDraftBehaviour");
}

}  // namespace core
