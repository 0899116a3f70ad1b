#pragma once

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// The tutorial's input objects as template kinds, and the tags list as an asset type.
void RegisterInputObjectKinds(platform::SceneComponentKinds& kinds);
void RegisterInputObjectAssetTypes(platform::AssetTypes& types);

}  // namespace core
