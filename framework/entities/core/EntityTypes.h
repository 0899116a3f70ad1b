#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the entity framework's records and components.
void RegisterEntityTypes(TypeRegistry& registry);
// Adds the registrar; call before the registry is first used.
void UseEntityTypes();

}  // namespace core
