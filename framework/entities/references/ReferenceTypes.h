#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the references, their components and the entity pick.
void RegisterReferenceTypes(TypeRegistry& registry);

}  // namespace core
