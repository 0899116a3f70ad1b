#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// The application state, the session controller, its component and the companion list.
void RegisterSessionTypes(TypeRegistry& registry);
void RegisterSessionBuilders(ComponentBuilderKinds& kinds);

}  // namespace core
