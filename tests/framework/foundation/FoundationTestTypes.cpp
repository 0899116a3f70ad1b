/*
 * Adds the foundation test records to the type registry through a registrar that is handed over
 * during static initialisation, before main runs.
 */
#include "tests/framework/foundation/FoundationTestRecords.h"
#include "framework/foundation/registry/TypeUtilities.h"

namespace core::testing {
namespace {

void RegisterFoundationTestTypes(TypeRegistry& registry) {
  registry.Add<SampleRecord>();
  registry.Add<OtherRecord>();
  registry.Add<JsonRecord>();
}

const bool registered = (TypeUtilities::AddRegistrar(&RegisterFoundationTestTypes), true);

}  // namespace
}  // namespace core::testing
