#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

// The signals handler, the table of reactions, its builder and the effect components templates carry.
void RegisterSignalTypes(TypeRegistry& registry);
void RegisterSignalBuilders(ComponentBuilderKinds& kinds);
void RegisterSignalSceneComponents(platform::SceneComponentKinds& kinds);

}  // namespace core
