#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the foundation's own records; the registry always runs it first.
void RegisterFoundationTypes(TypeRegistry& registry);

}  // namespace core
