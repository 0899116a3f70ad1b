#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// The localization controller, its settings and sources, the shared words, names and descriptions, and
// the localized labels.
void RegisterLocalizationTypes(TypeRegistry& registry);
void RegisterLocalizationAssetTypes(platform::AssetTypes& types);
void RegisterLocalizationBuilders(ComponentBuilderKinds& kinds);
void RegisterLocalizationSceneComponents(platform::SceneComponentKinds& kinds);

}  // namespace core
