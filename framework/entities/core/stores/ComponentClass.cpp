/*
 * Gets the alias a component class is registered under from its carried type_info.
 */
#include "framework/entities/core/stores/ComponentClass.h"

#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/TypeName.h"

namespace core {

TypeAlias ComponentClass::StrictAlias() const { return TypeUtilities::GetStrictTypeAlias(*type_); }

}  // namespace core
