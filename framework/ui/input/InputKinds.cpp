/*
 * Registers the two input object classes under the kind names that templates use, and the tag list
 * as an asset type read from JSON.
 */
#include "framework/ui/input/InputKinds.h"

#include "framework/ui/input/ButtonInputObject.h"
#include "framework/ui/input/ClickInputObject.h"
#include "framework/ui/input/InputObjectsTags.h"

namespace core {

void RegisterInputObjectKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<ButtonInputObject>("ButtonInputObject");
  kinds.Add<ClickInputObject>("ClickInputObject");
}

void RegisterInputObjectAssetTypes(platform::AssetTypes& types) { types.AddJsonDataAsset<InputObjectsTags>(); }

}  // namespace core
