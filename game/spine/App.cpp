/*
 * Holds the application's shared services in one static record and gives access to them through
 * App's static methods. Several setters also install a source in a framework class, so that
 * framework code can reach the service without knowing App; passing null removes that source. Most
 * of these sources read the record when called, so they follow a later replacement. Initialize
 * runs the start once, and Disable removes the sources before it empties the record.
 */
#include "game/spine/App.h"

#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/saves/SavePermission.h"
#include "framework/services/scenes/SceneController.h"
#include "framework/services/time/ServerTime.h"
#include "framework/services/time/ServerTimeController.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/startup/AppConfig.h"
#include "game/spine/startup/AppStartup.h"
#include "game/spine/user/UserDataController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/reactive/MessageBroker.h"

namespace project {

namespace {

// Shared pointers here keep their services alive until they are replaced or Disable runs. The two
// handles do not own their components, so their getters can return null even after a successful
// search.
struct Members {
  bool isInited = false;
  std::shared_ptr<project::AppConfig> appConfig;
  std::shared_ptr<core::VersionsController> versionsController;
  std::shared_ptr<platform::MessageBroker> hub;
  // Scene components belong to the engine: a destroyed one reads as nothing.
  platform::ObjectHandle<core::ServerTimeController> serverTime;
  platform::ObjectHandle<core::InputController> input;
  std::shared_ptr<core::CameraController> camera;
  std::shared_ptr<core::LocalizationController> localization;
  std::shared_ptr<IGameCycleController> gameCycle;
  std::shared_ptr<core::SceneController> scenes;
  std::shared_ptr<AllSavesController> saves;
  std::shared_ptr<UserDataController> userData;
};

// A function-local static is built on first use, so App can be called during the set-up of other
// statics without depending on their order.
Members& State() {
  static Members members;
  return members;
}

}  // namespace

void App::Initialize() {
  // A repeated call does nothing while the flag is set. The flag lives in this record and changes
  // only through SetInited and Disable, so the start must report itself done for this test to
  // hold.
  if (IsInited()) return;
  AppStartup::Run();
  // The start has read what it needs; an asset first read later that does not decode is logged and
  // left out rather than end a game.
  platform::AssetTypes::SetStrict(false);
}

bool App::IsInited() { return State().isInited; }

void App::SetInited(bool inited) { State().isInited = inited; }

// Undoes the installation. The setters come first because emptying the record alone would leave
// the framework's sources installed, and the one for versions holds its controller itself.
void App::Disable() {
  SetGameCycleController(nullptr);
  SetCameraController(nullptr);
  SetLocalizationController(nullptr);
  SetMessageHub(nullptr);
  SetVersionsController(nullptr);
  SetApplicationState(nullptr);
  core::CloudSaveControllers::SetAndroidPlayGamesServices(nullptr);
  // Releases what has no call above, such as the config, scenes, saves and user data, and clears
  // the flag, so Initialize can run the start again.
  State() = Members{};
}

std::filesystem::path App::UserDataPath() { return core::ApplicationState::UserDataPath(); }

// The application state is kept by the framework class, not in the record; that is why Disable
// clears it through its setter.
std::shared_ptr<core::ApplicationState> App::ApplicationState() { return core::ApplicationState::Current(); }

void App::SetApplicationState(std::shared_ptr<core::ApplicationState> state) { core::ApplicationState::SetCurrent(std::move(state)); }

std::shared_ptr<AppConfig> App::GetAppConfig() { return State().appConfig; }

void App::SetAppConfig(std::shared_ptr<project::AppConfig> config) { State().appConfig = std::move(config); }

// Looks for the two scene components and stores the result even when it is null, so a second call
// replaces what an earlier one found. It has to run once the scene that carries them is loaded.
void App::FindAppBehaviours() {
  const auto& scenes = platform::Engine::Current().Scenes();
  const auto serverTime = scenes.FindFirstObjectOfType<core::ServerTimeController>();
  State().serverTime = serverTime;
  State().input = scenes.FindFirstObjectOfType<core::InputController>();
  // Stamps the login with the present server time as soon as the component is found; without the
  // component no stamp is made.
  if (serverTime) serverTime->SetLoginTimestamp(core::ServerTime::UtcNow());
}

std::shared_ptr<core::ServerTimeController> App::ServerTimeController() { return State().serverTime.Get(); }

std::shared_ptr<core::InputController> App::InputController() { return State().input.Get(); }

std::shared_ptr<platform::MessageBroker> App::MessageHub() { return State().hub; }

void App::SetMessageHub(std::shared_ptr<platform::MessageBroker> hub) {
  // Taken before the move, since a moved-from shared pointer is null and the test below would then
  // read as no hub.
  const bool installed = hub != nullptr;
  State().hub = std::move(hub);
  // Both dimensions share the one hub. Their source looks it up at each call instead of holding a
  // copy, so it does not prolong the hub's life.
  for (const core::DimensionName name : {core::DimensionName::Application, core::DimensionName::AppTemp})
    core::DimensionsUtility::SetBrokerSource(name, installed ? core::DimensionsUtility::BrokerSource([] { return State().hub; }) : nullptr);
}

std::int32_t App::Version() { return core::RunningVersion::Get(); }

// Initializes the controller before installing it, so the running version is not read from one
// that is half set up. The reference returned stays valid as long as the controller is installed.
core::VersionsController& App::InitializeVersions() {
  auto controller = std::make_shared<core::VersionsController>();
  controller->Initialize();
  SetVersionsController(controller);
  return *controller;
}

void App::SetVersionsController(std::shared_ptr<core::VersionsController> controller) {
  State().versionsController = controller;
  // Unlike the other sources, this one captures the controller and so shares its ownership; it is
  // released when the source is replaced or set to null.
  if (controller)
    core::RunningVersion::SetSource([controller] { return controller->Version(); });
  else
    core::RunningVersion::SetSource(nullptr);
}

std::shared_ptr<core::VersionsController> App::GetVersionsController() { return State().versionsController; }

std::shared_ptr<core::CameraController> App::CameraController() { return State().camera; }

// The lookup source is installed only for a real controller, so null leaves the framework with no
// source rather than one that returns null.
void App::SetCameraController(std::shared_ptr<core::CameraController> controller) {
  const bool installed = controller != nullptr;
  State().camera = std::move(controller);
  core::CameraControllerLookup::SetSource(installed ? core::CameraControllerLookup::Source([] { return State().camera; }) : nullptr);
}

std::shared_ptr<core::LocalizationController> App::LocalizationController() { return State().localization; }

// Follows the camera's pattern; the lambda names its return type because the record holds the
// concrete controller while the lookup wants the interface.
void App::SetLocalizationController(std::shared_ptr<core::LocalizationController> controller) {
  const bool installed = controller != nullptr;
  State().localization = std::move(controller);
  core::Localization::SetSystemLookup(
      installed ? core::Localization::SystemLookup([]() -> std::shared_ptr<core::ILocalizationSystem> { return State().localization; })
                : nullptr);
}

// Null while no localization controller is installed, so callers have to test the result.
std::shared_ptr<const core::CommonLocalizationKeys> App::Keys() {
  return State().localization ? State().localization->GetCommonLocalizationKeys() : nullptr;
}

std::shared_ptr<IGameCycleController> App::GameCycleController() { return State().gameCycle; }

void App::SetGameCycleController(std::shared_ptr<IGameCycleController> controller) {
  const bool installed = controller != nullptr;
  State().gameCycle = std::move(controller);
  // The framework allows saving again through the game cycle (a tutorial scenario forced to end).
  core::SavePermission::SetAllowAction(installed ? core::SavePermission::AllowAction([] {
    // Read at the time of the call, so the permission goes to the cycle installed then, and is
    // skipped if there is none.
    if (const auto cycle = State().gameCycle) cycle->AllowSave();
  })
                                                 : nullptr);
}

std::shared_ptr<core::SceneController> App::SceneController() { return State().scenes; }

// Only stores the controller: no framework source is attached, so Disable needs no separate call
// for it. The same holds for the user data and saves setters.
void App::SetSceneController(std::shared_ptr<core::SceneController> controller) { State().scenes = std::move(controller); }

std::shared_ptr<UserDataController> App::UserData() { return State().userData; }

void App::SetUserData(std::shared_ptr<UserDataController> controller) { State().userData = std::move(controller); }

// This service and the social one are kept by CloudSaveControllers, not in the record, so
// resetting the record does not touch them.
std::shared_ptr<core::AndroidPlayGamesServicesController> App::AndroidPlayGamesServices() {
  return core::CloudSaveControllers::AndroidPlayGamesServices();
}

std::shared_ptr<core::ISocialController> App::Social() { return core::CloudSaveControllers::Social(); }

std::shared_ptr<AllSavesController> App::GetAllSavesController() { return State().saves; }

void App::SetAllSavesController(std::shared_ptr<AllSavesController> controller) { State().saves = std::move(controller); }

}  // namespace project
