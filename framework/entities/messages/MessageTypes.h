#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace core {

// Registers the message hub and the disposable holder, which entities get by alias.
void RegisterMessageTypes(TypeRegistry& registry);

}  // namespace core
