#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the entity framework's records and components.
void RegisterEntityTypes(TypeRegistry& registry);
// Adds the registrars (records, and the scene components templates may carry) and names the members of
// the entity-type, controller and component alias lists; call before first use.
void UseEntityTypes();

}  // namespace core
