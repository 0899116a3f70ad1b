#pragma once

#include <string>

#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// Enumerator names as texts show them; a value without a name prints as its number.
std::string ToString(DimensionName name);
std::string ToString(TypeAlias alias);

}  // namespace core
