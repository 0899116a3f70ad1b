/*
 * Runs the start-up from launch to its last screen and checks the files, preferences and services
 * it leaves. Launch and Quit stand for one run of the program; the preferences and the files on
 * disk outlast Quit, so a test can prepare damage or a consent before a launch and look at its
 * effect in the next one. Later tests go on from the start menu into the game cycle, with the real
 * controller or with RecordingGameCycle in its place. Errors are read from the shared log, which
 * has to be cleared wherever a round counts its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/utilities/DateTime.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/saves/ISaveMeta.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/ServerTimeController.h"
#include "game/screens/menu/GdprScreen.h"
#include "platform/engine/application/EngineSettings.h"
#include "game/screens/menu/StartMenuScreen.h"
#include "game/spine/cycle/GameCycleController.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "game/spine/startup/AppConfig.h"
#include "game/spine/startup/AppStartup.h"
#include "game/spine/user/UserDataController.h"
#include "platform/core/FileSystem.h"
#include "tests/game/screens/StartupWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

// Lists the user data entities of the application state, so tests can tell that a start has left
// exactly one and not added a second beside a loaded one.
std::vector<std::shared_ptr<core::Entity>> UserDataEntities() {
  return App::ApplicationState()->Application()->GetEntitiesByType(core::TypeAlias::UserDataController);
}

using StartupTest = StartupWorld;

TEST_F(StartupTest, TheFirstRunMakesAndWritesTheApplicationStateAndEndsOnTheConsentScreen) {
  // The path must be empty beforehand, or the file found after the launch would prove nothing
  // about this run.
  ASSERT_FALSE(std::filesystem::exists(App::UserDataPath()));
  Launch();
  // Reports each logged error as a failure of its own, and the test goes on to show what else is
  // wrong.
  for (const auto& error : log.Errors()) ADD_FAILURE() << error;
  EXPECT_TRUE(App::IsInited());
  EXPECT_EQ(Showing(), UiElementType::Gdpr) << "the loading screen hides at the end";
  EXPECT_TRUE(std::filesystem::exists(App::UserDataPath()));
  ASSERT_EQ(UserDataEntities().size(), 1u);
  EXPECT_EQ(App::UserData()->GetEntity(), UserDataEntities().front());

  // What the rest of the program reaches through the root and its seams.
  ASSERT_NE(App::GetAppConfig(), nullptr);
  EXPECT_EQ(App::GetAppConfig()->configs, std::vector<std::string>{"Localization"});
  EXPECT_EQ(App::Version(), 10000);
  ASSERT_NE(App::Keys(), nullptr);
  EXPECT_EQ(core::Localization::Localize("StartMenu.NewGame"), "New life");
  EXPECT_EQ(core::Localization::Current(), std::static_pointer_cast<core::ILocalizationSystem>(App::LocalizationController()));
  EXPECT_NE(App::CameraController(), nullptr);
  EXPECT_EQ(core::CameraControllerLookup::Get(), App::CameraController());
  EXPECT_NE(std::dynamic_pointer_cast<GameCycleController>(App::GameCycleController()), nullptr);
  EXPECT_NE(App::SceneController(), nullptr);
  EXPECT_NE(App::GetAllSavesController(), nullptr);
  EXPECT_GT(App::ServerTimeController()->LoginTimestamp().Ticks(), core::DateTime(2024, 1, 1, 0, 0, 0).Ticks())
      << "the server clock counts from the wall clock";
  EXPECT_EQ(platform::EngineSettings::TargetFrameRate(), 300);

  // A second call does nothing.
  const auto userData = App::UserData();
  App::Initialize();
  EXPECT_EQ(App::UserData(), userData);
}

TEST_F(StartupTest, AcceptingTheTermsOnceOpensTheStartMenuAndEveryLaterStartEndsThere) {
  Launch();
  // Kept across the restart: a state made anew would have another guid, so an equal one shows that
  // the file was read.
  const auto guid = App::UserData()->GetEntity()->Guid();
  const auto consent = Screens().GetInstance<GdprScreen>(UiElementType::Gdpr);
  ASSERT_NE(consent, nullptr);
  consent->acceptButton.Get()->OnClick().Invoke();
  EXPECT_EQ(preferences->GetInt(std::string(AppStartup::IsGdprAccepted), 0), 1);
  EXPECT_EQ(Showing(), UiElementType::StartMenu);
  Quit();

  Launch();
  for (const auto& error : log.Errors()) ADD_FAILURE() << error;
  EXPECT_EQ(Showing(), UiElementType::StartMenu);
  ASSERT_EQ(UserDataEntities().size(), 1u);
  EXPECT_EQ(App::UserData()->GetEntity()->Guid(), guid) << "the user data comes back from the file";
}

// Acceptance is an exact match with 1, not a test for non-zero: 2 and -1 lead to the consent
// screen just as 0 does.
TEST_F(StartupTest, AnyConsentValueButOneEndsOnTheConsentScreen) {
  for (const int value : {0, 2, -1}) {
    preferences->SetInt(std::string(AppStartup::IsGdprAccepted), value);
    Launch();
    EXPECT_EQ(Showing(), UiElementType::Gdpr) << value;
    Quit();
  }
}

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, so a missing
// copy shows up as a difference in text.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StartupTest, ADamagedApplicationStateIsKeptBesideAndReplacedWithoutStoppingTheStart) {
  // Appends to the file name without a separator, so the copy lies in the same folder as the state
  // file.
  const auto damagedCopy = std::filesystem::path(App::UserDataPath()) += ".damaged";
  std::filesystem::create_directories(App::UserDataPath().parent_path());
  // Two rounds with different text show that the second damaged file replaces the first copy.
  for (const std::string damage : {"not an application state", "damaged again"}) {
    // The temporary stream is closed at the end of this statement, so the damage is on disk before
    // the launch reads it.
    std::ofstream(App::UserDataPath(), std::ios::binary) << damage;
    log.Clear();
    Launch();
    ASSERT_FALSE(log.Errors().empty());
    // A result of 0 from rfind with start 0 means that the message begins with this text; what
    // follows it is free to vary.
    EXPECT_EQ(log.Errors().front().rfind("Не удается загрузить ApplicationState, скорее всего сейв был произведен в устаревшей версии игры. ", 0), 0u)
        << log.Errors().front();
    EXPECT_EQ(Showing(), UiElementType::Gdpr);
    EXPECT_EQ(UserDataEntities().size(), 1u);
    EXPECT_EQ(FileText(damagedCopy), damage) << "one copy, the newest damaged file";
    Quit();
  }

  log.Clear();
  Launch();
  EXPECT_TRUE(log.Errors().empty()) << "the fresh state was written over the damaged one";
  EXPECT_EQ(FileText(damagedCopy), "damaged again") << "a good start leaves the copy alone";
}

// The disk refuses the state file (a folder stands in its place): the start still ends on its screen.
TEST_F(StartupTest, AnApplicationStateThatCannotBeWrittenIsLoggedAndTheStartGoesOn) {
  // Creating a folder below the path turns the state file's own path into a folder with something
  // in it, so no file can be opened or moved into that place.
  std::filesystem::create_directories(App::UserDataPath() / "in the way");
  Launch();
  EXPECT_EQ(Showing(), UiElementType::Gdpr);
  EXPECT_EQ(App::IsInited(), true);
  ASSERT_FALSE(log.Errors().empty());
  // The failed write is looked for as the last error, so errors logged earlier in the start do not
  // disturb the test.
  EXPECT_NE(log.Errors().back().find("The application state could not be written"), std::string::npos) << log.Errors().back();
}

// The loading progress after each state of the sequence: it moves only at its three steps, and the
// loading screen shows from the second state to the sixteenth.
TEST_F(StartupTest, TheLoadingProgressGoesFromFiveToFiftyToNinetyFivePercentThenTheLoadingScreenHides) {
  App::SetInited(true);  // the scene's start-up object does nothing: the test runs the sequence itself
  Launch();
  // Set back so that the sequence below starts from an application that is not yet initialised.
  App::SetInited(false);
  const auto progress = core::SetLoadingProgressState::GetManualProgress();
  struct Reading {
    float progress;
    bool loadingShown;
  };
  std::vector<Reading> readings;
  std::vector<core::StackStatePtr> states;
  for (auto& state : AppStartup::States(false)) {
    states.push_back(state);
    // A reading state follows each real one, so the sequence itself takes the samples. The lambda
    // holds references to locals, which is sound because the sequence finishes inside
    // CreateAndRun.
    states.push_back(std::make_shared<core::ActionState>([&] {
      readings.push_back({progress->Progress(), Screens().IsShowing(UiElementType::Loading)});
    }));
  }
  core::SequenceSSM::CreateAndRun(std::move(states));
  ASSERT_EQ(readings.size(), 17u) << "one reading for each state that ran";
  for (std::size_t step = 1; step <= readings.size(); ++step) {
    // Steps 1 to 5 must equal the first reading, whatever value that was; 6 and 7 read 0.05, 8 to
    // 12 read 0.5, and 13 to 17 read 0.95.
    const float expected = step < 6 ? readings[0].progress : step < 8 ? 0.05f : step < 13 ? 0.5f : 0.95f;
    EXPECT_FLOAT_EQ(readings[step - 1].progress, expected) << "after state " << step;
    // Readings are taken after a state has run, so the sixteenth, which hides the screen, already
    // reads as hidden: it shows after states 2 to 15.
    EXPECT_EQ(readings[step - 1].loadingShown, step >= 2 && step < 16) << "after state " << step;
  }
  EXPECT_EQ(Showing(), UiElementType::Gdpr);
}

TEST_F(StartupTest, TheContinueButtonWorksOnlyWithAnAutosaveAndBothButtonsReachTheGameCycle) {
  // With the consent already stored the launch ends on the start menu, where both buttons are.
  preferences->SetInt(std::string(AppStartup::IsGdprAccepted), 1);
  Launch();
  const auto menu = Screens().GetInstance<StartMenuScreen>(UiElementType::StartMenu);
  ASSERT_NE(menu, nullptr);
  const auto cycle = std::dynamic_pointer_cast<GameCycleController>(App::GameCycleController());
  int sessions = 0;
  // Counts the sessions that really start, so a press that reaches the game cycle twice is seen as
  // well as one that does not reach it.
  cycle->OnSessionStart().Subscribe([&sessions](platform::Unit) { ++sessions; });
  EXPECT_FALSE(menu->loadGameButton.Get()->IsInteractable()) << "no autosave yet";
  menu->newGameButton.Get()->OnClick().Invoke();
  Wait(1.0f);
  EXPECT_EQ(sessions, 1);
  EXPECT_EQ(Showing(), UiElementType::HeroGeneration) << "a new game stops at hero creation";

  // A game whose autosave was written, then back to the menu.
  const auto saving = core::SequenceSSM::CreateAndRun({std::make_shared<CreateAutoSaveState>(false, false)});
  ASSERT_TRUE(saving->IsCompleted());
  cycle->ExitToMainMenu();
  Wait(1.0f);
  ASSERT_EQ(Showing(), UiElementType::StartMenu);
  ASSERT_TRUE(menu->loadGameButton.Get()->IsInteractable());
  menu->loadGameButton.Get()->OnClick().Invoke();
  EXPECT_TRUE(Screens().IsShowing(UiElementType::Loading)) << "the load starts";
  Wait(1.0f);
  EXPECT_EQ(sessions, 2) << "one load";
  cycle->ExitToMainMenu();
  Wait(1.0f);
  menu->newGameButton.Get()->OnClick().Invoke();
  Wait(1.0f);
  // The menu has now been shown three times. Had the listeners piled up, this one press would have
  // started three sessions and the count would be 5.
  EXPECT_EQ(sessions, 3) << "each show replaces the listeners";

  cycle->ExitToMainMenu();
  Wait(1.0f);
  // Hides the menu but keeps the pointer to it, so its button can still be invoked while off
  // screen.
  Screens().HideUiElements(UiElementType::StartMenu, core::TransitionMode::OpenOrClose);
  menu->newGameButton.Get()->OnClick().Invoke();
  Wait(1.0f);
  EXPECT_EQ(sessions, 3) << "a hidden menu answers nothing";
}

// Stands in for the game cycle: it keeps the saves handed to HotLoadGame and does nothing else, so
// a test sees which save was chosen without loading a game. It reports saving as forbidden and not
// due.
class RecordingGameCycle final : public IGameCycleController {
 public:
  void NewGame() override {}
  void HotLoadGame(const std::shared_ptr<core::ISaveMeta>& save) override { loaded.push_back(save); }
  void Continue() override {}
  void ExitToMainMenu() override {}
  void TryCreateAutoSave(bool, bool) override {}
  void CreateManualSave() override {}
  bool ShouldSave() const override { return false; }
  bool IsSaveForbidden() const override { return true; }
  void ForbidSave() override {}
  void AllowSave() override {}
  void DontLoadOnFocus() override {}
  std::vector<std::shared_ptr<core::ISaveMeta>> loaded;
};

// With the autosave damaged the chain still has the backup: Continue starts from it, and the game
// cycle's fall-backs go on from there. A manual save alone is not part of the chain.
TEST_F(StartupTest, TheContinueButtonStartsFromTheBackupWhenTheAutosaveIsDamaged) {
  preferences->SetInt(std::string(AppStartup::IsGdprAccepted), 1);
  const auto savesFolder = AllSavesController::SavesDirectory();
  std::filesystem::create_directories(savesFolder);
  // Writes a small save that can be read back: an entity with a version and a time span of one
  // hour, followed by an empty game state. The order of the two in the list is the order in the
  // file.
  const auto writeSave = [&](const std::string& name) {
    core::Entity meta;
    meta.AddOrReplace(std::make_shared<core::VersionComponent>(1, 0, 0));
    meta.AddOrReplace(std::make_shared<core::TimeSpanComponent>(core::TimeSpan::FromHours(1)));
    const core::GameState state;
    platform::FileSystem::WriteAllBytesAtomic(savesFolder / (name + ".sav"), core::BinarySerializerRuntime::GetBytes({&meta, &state}));
  };
  struct Case {
    const char* what;
    bool damagedAutosave;
    bool backup;
    bool manual;
    bool continues;
  };
  // In the second case the autosave is absent and not damaged, and the backup must serve just the
  // same. The third has a readable save in the folder, yet the button stays off because it is a
  // manual one.
  const Case cases[] = {
      {"a damaged autosave, a backup and a manual save", true, true, true, true},
      {"a backup alone", false, true, false, true},
      {"a damaged autosave and a manual save", true, false, true, false},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that files of the previous one cannot decide this one.
    std::filesystem::remove_all(savesFolder);
    std::filesystem::create_directories(savesFolder);
    if (c.damagedAutosave) std::ofstream(savesFolder / "autosave.sav", std::ios::binary) << "not a save";
    if (c.backup) writeSave("backup");
    if (c.manual) writeSave("2024-03-05 14-07-09 v1-0-0");
    Launch();
    const auto cycle = std::make_shared<RecordingGameCycle>();
    // Replaced after the launch, because the start-up installs a game cycle of its own, and before
    // the press, which must reach the recording one.
    App::SetGameCycleController(cycle);
    const auto menu = Screens().GetInstance<StartMenuScreen>(UiElementType::StartMenu);
    ASSERT_NE(menu, nullptr) << c.what;
    EXPECT_EQ(menu->loadGameButton.Get()->IsInteractable(), c.continues) << c.what;
    if (c.continues) {
      menu->loadGameButton.Get()->OnClick().Invoke();
      // Stops here unless exactly one save was handed over, as front() on an empty list is
      // undefined.
      ASSERT_EQ(cycle->loaded.size(), 1u) << c.what;
      ASSERT_NE(cycle->loaded.front(), nullptr) << c.what;
      EXPECT_TRUE(cycle->loaded.front()->IsBackup()) << c.what;
    }
    Quit();
  }
}

}  // namespace
}  // namespace project::testing
