/*
 * Assembles the services a game expects around it and installs them behind global lookups, then
 * takes those lookups away again. Construction goes from the folders to the asset system, the
 * clock, the dimensions and at last localization, each stage resting on those before it. Because
 * the hooks are global, a second world alive at the same time would replace the first one's.
 */
#include "tests/support/lifesim/HeadlessWorld.h"

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityPickStrategyLookup.h"
#include "framework/foundation/serialization/TextAssetLookup.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/time/ServerTimeController.h"
#include "game/spine/AppTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/reactive/MessageBroker.h"

namespace project::lifesim {

namespace {

// Registers the types during static initialization, once a process, however many worlds are made
// one after another.
const bool typesAdded = [] {
  UseAppTypes();
  return true;
}();

}  // namespace

HeadlessWorld::HeadlessWorld(const std::filesystem::path& dataFolder) {
  (void)typesAdded;
  // The folders come first because the asset system's template is named below by file name alone.
  engine.Application().SetFolders({userFolder.Path(), dataFolder});

  // As the first scene starts it: the input controller names the asset system's template.
  inputScene = platform::SceneObject::Create("Input");
  const auto input = inputScene->AddComponent<core::InputController>();
  input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "the first scene");
  if (!input->assetSystemTemp) throw platform::InvalidOperationException("No asset system template in " + dataFolder.string());
  const auto instance = platform::SceneObject::Instantiate(*input->assetSystemTemp);
  instance->SetActive(true);
  // Kept as a weak pointer, so the destructor destroys the object only if it still exists.
  assetSystemObject = instance;
  instance->GetComponent<core::AssetSystem>()->Initialize();

  // Game time and save dates read this clock; it stands still, so every run dates alike.
  serverClock = platform::SceneObject::Create("ServerTime")->AddComponent<core::ServerTimeController>();
  serverClock->SetLoginTimestamp(core::DateTime(2024, 1, 1, 12, 0, 0));

  application = std::make_shared<core::Dimension>(core::DimensionName::Application);
  appTemp = std::make_shared<core::Dimension>(core::DimensionName::AppTemp);
  broker = std::make_shared<platform::MessageBroker>();
  // The lambdas hold their own shared pointers, so the dimensions stay alive until ClearSources
  // drops them, whatever happens to the members.
  core::DimensionsUtility::SetSource(core::DimensionName::Application, [dimension = application] { return dimension; });
  core::DimensionsUtility::SetSource(core::DimensionName::AppTemp, [dimension = appTemp] { return dimension; });
  // Both dimensions answer with the same broker, so a message published through one reaches
  // subscribers of the other.
  for (const core::DimensionName name : {core::DimensionName::Application, core::DimensionName::AppTemp})
    core::DimensionsUtility::SetBrokerSource(name, [hub = broker] { return hub; });
  localization = core::ECF::CreateWithEntityBuilder<core::LocalizationController>("Localization", application);
  if (!localization) throw platform::InvalidOperationException("No localization blueprint in " + dataFolder.string());
  // The global lookup must not own the controller; once the controller is gone, the lookup yields
  // null instead of keeping it alive.
  std::weak_ptr<core::LocalizationController> weakLocalization = localization;
  core::Localization::SetSystemLookup(
      [weakLocalization] { return std::static_pointer_cast<core::ILocalizationSystem>(weakLocalization.lock()); });
  // Comes after the lookup is set, so that Localization can already find this controller while it
  // initializes.
  localization->Initialize();
}

// Runs while all members still exist, so the asset system is destroyed with the engine in place.
// The remaining finders are cleared after that, which leaves nothing pointing into this world when
// the next one is built.
HeadlessWorld::~HeadlessWorld() {
  core::Localization::SetSystemLookup(nullptr);
  core::DimensionsUtility::ClearSources();
  core::Dimension::SetCurrent(nullptr);
  if (const auto system = assetSystemObject.lock()) system->Destroy();
  core::BlueprintLookup::SetFinder(nullptr);
  core::BlueprintCreatorLookup::SetFinder(nullptr);
  core::TextAssetLookup::SetFinder(nullptr);
  core::EntityPickStrategyLookup::SetFinder(nullptr);
  core::SceneObjectReleaser::SetReleaser(nullptr);
}

}  // namespace project::lifesim
