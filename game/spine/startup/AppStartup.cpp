/*
 * Builds the start-up as a list of states and supplies the functions those states call. The steps
 * pass results to each other through App's static setters and getters, the asset system and the
 * current dimension rather than through arguments, so their order is part of the contract. The two
 * larger groups are built only when the sequence reaches them. Steps that cannot do without a
 * dimension, the AppConfig or the localization controller throw InvalidOperationException, while
 * an unreadable state file is logged and replaced by a fresh state.
 */
#include "game/spine/startup/AppStartup.h"

#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/application/SaveApplicationState.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/cloud/AndroidPGSInit.h"
#include "framework/services/cloud/AndroidPGSSignIn.h"
#include "framework/services/dimensions/SetCurrentDimension.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/services/scenes/SceneController.h"
#include "framework/services/startup/ConfigureEngineApplication.h"
#include "framework/services/startup/CreateAssetSystem.h"
#include "framework/services/startup/CreateTimeCounter.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/EmptyState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/screens/HideUiState.h"
#include "framework/ui/screens/ShowUiElements.h"
#include "framework/ui/screens/UiManager.h"
#include "game/events/validation/ContentValidator.h"
#include "game/spine/App.h"
#include "game/spine/cycle/GameCycleController.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/startup/AppConfig.h"
#include "game/spine/startup/ReplaceWithStates.h"
#include "game/spine/user/UserDataController.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/gameservices/GameServices.h"
#include "platform/reactive/MessageBroker.h"

namespace project {

namespace {

core::StackStatePtr Action(std::function<void()> action) { return std::make_shared<core::ActionState>(std::move(action)); }

// For dimensions the start-up cannot go on without: a missing one stops it here with the enum's
// number in the message, instead of as a null dereference in the caller.
std::shared_ptr<core::Dimension> RequireDimension(core::DimensionName name) {
  const auto dimension = core::DimensionsUtility::GetDimension(name);
  if (!dimension) throw platform::InvalidOperationException("The start-up has no dimension of number " + std::to_string(static_cast<int>(name)));
  return dimension;
}

}  // namespace

// A preference never written reads as 0, so a first launch counts as not accepted; any stored
// value other than 1 does too.
void AppStartup::Run() {
  const bool gdprAccepted = platform::Preferences::GetInt(std::string(IsGdprAccepted), 0) == 1;
  core::SequenceSSM::CreateAndRun(States(gdprAccepted));
}

// All the states are constructed before the first one is entered. A constructor argument therefore
// cannot use what an earlier state sets up; such values have to be read inside an action or a
// builder, as the AppConfig and the current dimension are. The progress object is fetched up front
// because the loading screen's context needs it.
std::vector<core::StackStatePtr> AppStartup::States(bool gdprAccepted) {
  const std::shared_ptr<core::IProgress> loading = core::SetLoadingProgressState::GetManualProgress();
  return {
      Action([] { core::UiManager::Current().Initialize(); }),
      std::make_shared<core::ShowUiElements>(core::UiElementType::Loading, core::UiContext(loading)),
      Action([] { App::SetMessageHub(std::make_shared<platform::MessageBroker>()); }),
      Action(&App::FindAppBehaviours),
      std::make_shared<core::ConfigureEngineApplication>(),
      std::make_shared<core::SetLoadingProgressState>(core::SetLoadingProgressState::AppJustStarted, true),
      std::make_shared<ReplaceWithStates>("App.InitAppSystems",
                                          [] {
                                            // The order matters: the designer-data check and the
                                            // AppConfig lookup both go through the asset system,
                                            // so they follow its creation. The AppConfig set here
                                            // is what CreateTempAppEntities reads later.
                                            std::vector<core::StackStatePtr> states{
                                                Action(&AppStartup::InitAnalytics),
                                                std::make_shared<core::CreateAssetSystem>(),
                                                Action(&AppStartup::CheckDesignerData),
                                                Action([] { App::SetAppConfig(core::AssetSystem::GetObject<AppConfig>()); }),
                                                Action([] { App::InitializeVersions(); }),
                                                Action(&AppStartup::InitCamera),
                                                std::make_shared<core::CreateTimeCounter>(),
                                            };
                                            // The platform's game services, where the automatic save keeps a cloud
                                            // copy; the player signed in before is signed in again without a prompt.
                                            if (platform::GameServices::IsAvailable()) {
                                              // Sign-in follows initialization in the list.
                                              // Availability is asked when this group is entered,
                                              // not when the whole sequence is built.
                                              states.push_back(std::make_shared<core::AndroidPGSInit>());
                                              states.push_back(std::make_shared<core::AndroidPGSSignIn>(platform::SignInInteractivity::NoPrompt));
                                            }
                                            return states;
                                          }),
      std::make_shared<core::SetLoadingProgressState>(core::SetLoadingProgressState::AppAfterSocial),
      Action(&AppStartup::LoadOrCreateAppState),
      Action(&AppStartup::CreateTempAppEntities),
      std::make_shared<ReplaceWithStates>("App.InitAppControllers",
                                          [] {
                                            // InitAppControllers works on whichever dimension is
                                            // current, so AppTemp must be selected right before
                                            // it. Application is selected afterwards and is the
                                            // current one when the user data is set up. The state
                                            // is saved only after this group, so user data created
                                            // here for the first time is in place by then.
                                            return std::vector<core::StackStatePtr>{
                                                std::make_shared<core::SetCurrentDimension>(core::DimensionName::AppTemp),
                                                Action(&AppStartup::InitAppControllers),
                                                std::make_shared<core::SetCurrentDimension>(core::DimensionName::Application),
                                                Action(&AppStartup::InitUserData),
                                            };
                                          }),
      std::make_shared<core::SaveApplicationState>(),
      std::make_shared<core::SetLoadingProgressState>(core::SetLoadingProgressState::AppFinished),
      Action([] { App::SetInited(true); }),
      std::make_shared<core::ShowUiElements>(gdprAccepted ? core::UiElementType::StartMenu : core::UiElementType::Gdpr),
      std::make_shared<core::HideUiState>(core::UiElementType::Loading),
      std::make_shared<core::EmptyState>(),
  };
}

void AppStartup::InitAnalytics() {
  // The desktop has no social-network client to start or to tell of activations, and the executable
  // installs the analytics sink before the start-up runs: nothing is left to start here.
}

void AppStartup::CheckDesignerData() {
  const auto assets = core::AssetSystem::Instance();
  // The data folder does not change while the program runs: a start-up after the first (a new run of
  // the start-up in the same process) has nothing new to tell.
  static std::set<std::filesystem::path> checked;
  // The order of the conditions counts: without an asset system the path is not recorded, so a
  // later call can still do the check. With one, insert reports true for a new path and false for
  // a known one, so a second start-up on the same folder returns here.
  if (!assets || !checked.insert(platform::Engine::Current().Application().DataPath()).second) return;
  for (const std::string& finding : ContentValidator::CheckDatabase(*assets)) platform::Log::Warning("Designer data: " + finding);
}

// The controller is published in App before it is initialized, so code reached from Initialize or
// Activate can already find it there.
void AppStartup::InitCamera() {
  const auto camera = std::make_shared<core::CameraController>();
  App::SetCameraController(camera);
  camera->Initialize();
  camera->Activate();
}

// Ends with an application state set in App whether the file is absent, readable or damaged.
// CreateTempAppEntities and the controller steps come after it in the sequence.
void AppStartup::LoadOrCreateAppState() {
  const std::filesystem::path path = App::UserDataPath();
  std::shared_ptr<core::ApplicationState> state;
  // No file is the normal case of a first launch: nothing is logged, and the null state becomes a
  // fresh one at the end.
  if (std::filesystem::exists(path)) {
    try {
      state = core::BinarySerializerRuntime::LoadFromFile<core::ApplicationState>(path);
    } catch (const std::exception& error) {
      std::string text(AppStateUnreadable);
      // Swaps the three characters of the placeholder for the exception's text. The message must
      // keep its "{0}": without it find gives npos, and replace would throw std::out_of_range out
      // of this handler.
      text.replace(text.find("{0}"), 3, error.what());
      platform::Log::Error(text);
      state = nullptr;
      // The fresh state is written over the file at once; the damaged one is kept beside it.
      try {
        // A copy that fails is only logged, so a full disk or a locked file does not keep the
        // player from starting with a fresh state.
        platform::FileSystem::KeepDamagedCopy(path);
      } catch (const std::exception& keepError) {
        platform::Log::Error("The damaged application state could not be kept: " + std::string(keepError.what()));
      }
    }
  }
  App::SetApplicationState(state ? state : std::make_shared<core::ApplicationState>());
}

// Needs the AppConfig from the App.InitAppSystems group, and runs before InitAppControllers, which
// looks for the localization controller among these entities. An id listed twice is passed to
// CreateEntity twice.
void AppStartup::CreateTempAppEntities() {
  const auto config = App::GetAppConfig();
  if (!config) throw platform::InvalidOperationException("The start-up has no AppConfig asset");
  const auto appTemp = RequireDimension(core::DimensionName::AppTemp);
  for (const std::string& blueprintId : config->configs) appTemp->CreateEntity(blueprintId);
}

// Sets up localization, the game cycle, scenes and saves in that order. Each controller is stored
// in App before its Initialize runs, so it can be reached through App from then on, and the later
// ones can rely on the earlier ones being initialized.
void AppStartup::InitAppControllers() {
  const auto dimension = core::Dimension::Current();
  if (!dimension) throw platform::InvalidOperationException("The start-up has no current dimension");
  // When several entities carry the alias, the first one returned is used and the rest are left
  // alone. An empty list and an entity without such a main controller both end in the exception
  // below.
  const auto localizationEntities = dimension->GetEntitiesByType(core::TypeAlias::LocalizationController);
  const auto localization = localizationEntities.empty()
                                ? nullptr
                                : core::EntityBindingsUtility::MainController<core::LocalizationController>(*localizationEntities.front());
  if (!localization)
    throw platform::InvalidOperationException("No entity of the AppConfig's configs carries the LocalizationController");
  App::SetLocalizationController(localization);
  localization->Initialize();

  const auto gameCycle = core::ECF::CreateWithNewEntity<GameCycleController>(dimension);
  App::SetGameCycleController(gameCycle);
  gameCycle->Initialize();
  const auto scenes = core::ECF::CreateWithNewEntity<core::SceneController>(dimension);
  App::SetSceneController(scenes);
  scenes->Initialize();
  // Unlike the two before it, this controller may already sit on an entity made from the
  // AppConfig's list; a new entity is made only when there is none.
  const auto saves = core::ECF::CreateWithExistingOrNewEntity<AllSavesController>(core::TypeAlias::AllSavesController, dimension);
  App::SetAllSavesController(saves);
  saves->Initialize();
}

// An entity that came back with the loaded application state is reused, which is how the player's
// data carries over between runs; with a fresh state a new one is created. The dimension is named
// outright, so this does not depend on the current one.
void AppStartup::InitUserData() {
  const auto userData = core::ECF::CreateWithExistingOrNewEntity<UserDataController>(
      core::TypeAlias::UserDataController, RequireDimension(core::DimensionName::Application));
  App::SetUserData(userData);
  userData->Initialize();
}

}  // namespace project
