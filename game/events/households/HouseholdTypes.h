#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"

namespace project {

// The households' records and controllers, and their blueprint builders.
void RegisterHouseholdTypes(core::TypeRegistry& registry);
void RegisterHouseholdBuilders(core::ComponentBuilderKinds& kinds);

}  // namespace project
