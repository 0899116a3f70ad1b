#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the services' records and components.
void RegisterServiceTypes(TypeRegistry& registry);
// Adds the services' registrars, and the entity framework's, to the alias registry, the asset types
// and the scene-component kinds; call before any of them is first used.
void UseServiceTypes();

}  // namespace core
