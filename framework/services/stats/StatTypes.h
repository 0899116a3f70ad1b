#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the stats, their value records, the modifiers, the timers record and the expirations, and
// names the members of the stat alias lists (every stat component, the int stats, the float stats).
void RegisterStatTypes(TypeRegistry& registry);
// The blueprint builders of the same records.
void RegisterStatBuilders(ComponentBuilderKinds& kinds);

}  // namespace core
