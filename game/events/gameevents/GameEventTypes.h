#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {
class ComponentBuilderKinds;
}
namespace platform {
class AssetTypes;
}

namespace project {

class DesignerKinds;

// The game events, their instances and manager, the outcomes and their strategies.
void RegisterGameEventTypes(core::TypeRegistry& registry);
void RegisterGameEventKinds(DesignerKinds& kinds);
void RegisterGameEventBuilders(core::ComponentBuilderKinds& kinds);
void RegisterGameEventAssetTypes(platform::AssetTypes& types);

}  // namespace project
