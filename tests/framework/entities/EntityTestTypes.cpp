#include "framework/entities/core/EntityTypes.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "tests/framework/entities/EntityTestComponents.h"

namespace core::testing {
namespace {

void RegisterEntityTestTypes(TypeRegistry& registry) {
  registry.Add<ProbeComponent>();
  registry.Add<NamedProbeComponent>();
  registry.Add<SharedSettingsProbe>();
  registry.Add<CreatedProbe>();
}

const bool registered = [] {
  UseEntityTypes();
  TypeUtilities::AddRegistrar(&RegisterEntityTestTypes);
  return true;
}();

}  // namespace
}  // namespace core::testing
