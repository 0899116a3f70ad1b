/*
 * Adds SerializationContext to the registry, the one class this registrar names.
 */
#include "framework/foundation/FoundationTypes.h"

#include "framework/foundation/serialization/SerializationContext.h"

namespace core {

void RegisterFoundationTypes(TypeRegistry& registry) { registry.Add<SerializationContext>(); }

}  // namespace core
