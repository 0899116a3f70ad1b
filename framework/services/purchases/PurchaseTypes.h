#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// The purchase records, controllers and builders.
void RegisterPurchaseTypes(TypeRegistry& registry);
void RegisterPurchaseBuilders(ComponentBuilderKinds& kinds);

}  // namespace core
