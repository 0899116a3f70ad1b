#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace project {

// Registers the records, components and controllers of the creatures and their trait catalogs.
void RegisterLifeTypes(core::TypeRegistry& registry);
// Adds the life registrars, and the framework's, to the alias registry and the blueprint builder
// kinds; call before either is first used.
void UseLifeTypes();

}  // namespace project
