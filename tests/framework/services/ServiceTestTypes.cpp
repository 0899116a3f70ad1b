/*
 * Makes the test classes known to the type, scene component and asset registries before a test
 * runs.
 */
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/ServiceTypes.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {

std::vector<std::string>& ControllerEvents() {
  // The one list lives for the whole process, so events of an earlier test stay in it until
  // someone clears it.
  static std::vector<std::string> events;
  return events;
}

namespace {

void RegisterServiceTestTypes(TypeRegistry& registry) {
  registry.Add<HeroController>();
  registry.Add<NpcController>();
  registry.Add<PetController>();
}

void RegisterTestKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<ProbeBehaviour>("Probe");
  kinds.Add<TagBehaviour>("Tag");
}

void RegisterTestAssetTypes(platform::AssetTypes& types) {
  types.Add(platform::TypeNameOf<NoPickStrategy>(),
            [](const platform::AssetSource&) -> std::shared_ptr<platform::EngineObject> { return std::make_shared<NoPickStrategy>(); });
}

// The lambda runs during static initialization and serves for its side effects; the value true
// only gives the constant something to store.
const bool registered = [] {
  UseServiceTypes();
  TypeUtilities::AddRegistrar(&RegisterServiceTestTypes);
  platform::SceneComponentKinds::AddRegistrar(&RegisterTestKinds);
  platform::AssetTypes::AddRegistrar(&RegisterTestAssetTypes);
  return true;
}();

}  // namespace
}  // namespace core::testing
