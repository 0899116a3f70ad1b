/*
 * Holds the shared event list and hooks the test classes into the type registry while static
 * objects are initialized, so tests need no setup call for it.
 */
#include "framework/entities/core/EntityTypes.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "tests/framework/entities/EntityTestComponents.h"
#include "tests/framework/entities/EntityTestControllers.h"

namespace core::testing {

std::vector<std::string>& LifecycleEvents() {
  // Created on the first call, so it is ready even for code that runs during static
  // initialization; all callers share this one list.
  static std::vector<std::string> events;
  return events;
}

namespace {

void RegisterEntityTestTypes(TypeRegistry& registry) {
  registry.Add<ProbeComponent>();
  registry.Add<NamedProbeComponent>();
  registry.Add<SharedSettingsProbe>();
  registry.Add<CreatedProbe>();
  registry.Add<RecordingComponent>();
  registry.Add<RecordingMainController>();
  registry.Add<QuietMainController>();
  registry.Add<FirstProbeController>();
  registry.Add<SecondProbeController>();
  registry.Add<FirstToDisableController>();
  registry.Add<LastToDisableController>();
  registry.Add<LinkingProbeController>();
  registry.Add<BaseProbeController>();
  registry.Add<DerivedProbeController>();
  registry.Add<RecordingBehaviour>();
  registry.Add<RecordingLogic>();
}

// The value is unused; initializing it is what runs the registration.
const bool registered = [] {
  UseEntityTypes();
  TypeUtilities::AddRegistrar(&RegisterEntityTestTypes);
  return true;
}();

}  // namespace
}  // namespace core::testing
