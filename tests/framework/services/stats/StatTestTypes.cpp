/*
 * Adds the test stats and controllers to the type registry through a registrar set up during
 * static initialization, so records that carry their aliases can be read.
 */
#include "tests/framework/services/stats/StatTestTypes.h"

#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/ServiceTypes.h"

namespace core::testing {

namespace {

void RegisterStatTestTypes(TypeRegistry& registry) {
  registry.Add<AgeStat>();
  registry.Add<MoneyStat>();
  registry.Add<HappinessStat>();
  registry.Add<FlagStat>();
  registry.Add<AgeController>();
  registry.Add<HappinessController>();
  registry.Add<FlagController>();
}

// The bool exists only so that its initializer runs the registration; its value carries no
// information.
const bool registered = [] {
  UseServiceTypes();
  TypeUtilities::AddRegistrar(&RegisterStatTestTypes);
  return true;
}();

}  // namespace
}  // namespace core::testing
