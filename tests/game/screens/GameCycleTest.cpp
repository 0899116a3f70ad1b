/*
 * Plays whole runs of the application and checks when the game cycle saves, which save it loads,
 * and where it falls back when a load fails. GameCycleTest adds hero creation, save folder and
 * message-screen helpers to CycleWorld, and CloudSave stands in for a save that comes from the
 * cloud. The tests pass state mainly through files in the saves directory: bytes are captured from
 * autosave.sav, written back under chosen names, and listed again before a load. Game changes need
 * frames to take effect, so actions are followed by waits, except where a test proves that
 * something happens at once.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/saves/SaveDataReader.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "game/screens/techmessage/TechMessageScreen.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "game/spine/saves/SaveGameHideHandler.h"
#include "platform/engine/assets/TemplateReader.h"
#include "tests/game/screens/CycleWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;
using Bytes = std::vector<std::uint8_t>;

// A cloud autosave of the given bytes, or one that answers the given error when read.
class CloudSave final : public core::ISaveMeta {
 public:
  CloudSave(Bytes bytes, core::TimeSpan played, std::optional<core::AppErrors> failure = std::nullopt)
      : bytes(std::move(bytes)), played(played), failure(failure) {}

  // Empty bytes have no meta to read, so a save built only to fail reports the running
  // application's version.
  std::int32_t Version() const override { return bytes.empty() ? App::Version() : core::SaveDataReader::ReadMeta(bytes).version; }
  bool IsLocal() const override { return false; }
  bool IsCloud() const override { return true; }
  bool IsBackup() const override { return false; }
  bool HasError() const override { return false; }
  core::TimeSpan TotalTimePlayed() const override { return played; }
  void ReadSaveData(const ReadCallback& callback) const override {
    // The failure is answered before the bytes are looked at, which lets the failing table rows
    // pass empty bytes.
    if (failure) return callback(nullptr, nullptr, core::AppError::Create(*failure, "cloud"));
    core::SaveDataReader::Answer(bytes, Version(), callback);
  }

 private:
  Bytes bytes;
  core::TimeSpan played;
  std::optional<core::AppErrors> failure;
};

class GameCycleTest : public CycleWorld {
 protected:
  // A new game from wherever the player is, through hero creation.
  void MakeHero(const std::string& name) {
    // The game is asked for directly rather than through the start menu, so this also works while
    // another life is running. The wait lets the creation screen come up before its buttons are
    // tapped.
    Cycle()->NewGame();
    Wait(2.0f);
    harness.Tap(std::string(CreationPath) + "/Gender/Choices/Male");
    Creation()->heroName.Get()->SetText(name);
    harness.Tap(std::string(CreationPath) + "/Name/Start");
    Wait(1.0f);
    ASSERT_EQ(HeroName(), name);
  }
  static std::filesystem::path SavePath(const std::string& fileName) { return AllSavesController::SavesDirectory() / fileName; }
  // Recreates the directory so that later writes have somewhere to go. The saves controller still
  // holds its earlier list until RefreshSaves() is called.
  static void ClearSaves() {
    std::filesystem::remove_all(AllSavesController::SavesDirectory());
    std::filesystem::create_directories(AllSavesController::SavesDirectory());
  }
  // Works out the mode from what the player can see. An active retry button means NoInternet;
  // otherwise the text decides, and whatever is not the localized update text counts as
  // ObsoleteVersion. No value means that the message screen is not showing, which the table
  // compares with an empty expectedMessage.
  std::optional<TechScreenMode> TechMode() {
    if (!Screens().IsShowing(UiElementType::TechMessage)) return std::nullopt;
    const auto screen = Screens().GetInstance<TechMessageScreen>(UiElementType::TechMessage);
    const bool retry = screen->retryButton.Get()->GetSceneObject()->ActiveSelf();
    const std::string text = screen->text.Get()->GetText();
    if (retry) return TechScreenMode::NoInternet;
    return text == screen->updateApp.Localize() ? TechScreenMode::IncompatibleSave : TechScreenMode::ObsoleteVersion;
  }
};

TEST_F(GameCycleTest, AFailedLoadFallsBackThroughTheSavesToANewGameOrShowsTheTechnicalMessage) {
  Start();
  MakeHero("Backup");
  // Each capture overwrites the same autosave.sav, so the bytes of every life are kept in memory
  // and written out again row by row.
  const Bytes backup = AutoSaveBytes();
  MakeHero("Manual");
  const Bytes manual = AutoSaveBytes();
  // A game saved before its hero was made (saves are refused there, so it is written directly).
  Cycle()->NewGame();
  Wait(2.0f);
  // Runs the saving state itself, past the check that refuses saves during hero creation. It has
  // to complete within this call, as no frame passes before the file is read.
  ASSERT_TRUE(core::SequenceSSM::CreateAndRun({std::make_shared<CreateAutoSaveState>(false, false)})->IsCompleted());
  const Bytes heroless = platform::FileSystem::ReadAllBytes(SavePath("autosave.sav"));
  // A life whose characters are all gone: nothing in the game destroys one today, but data without
  // starting relatives would make such a life, and it is still the player's.
  MakeHero("Loner");
  for (const auto& npc : Game::GameState()->General()->GetEntitiesByType(core::TypeAlias::Npc)) {
    core::EntityBindingsUtility::ExistingMainController(*npc)->Disable();
    Game::GameState()->General()->DestroyEntity(*npc);
  }
  const Bytes loner = AutoSaveBytes();
  MakeHero("Auto");
  const Bytes autosave = AutoSaveBytes();
  // The game state is the last record of a save, so losing the final 8 bytes damages it. The meta
  // has to stay readable, because the rows using these bytes still expect the save to be listed
  // and chosen as the target.
  const Bytes cut(autosave.begin(), autosave.end() - 8);
  const Bytes cutBackup(backup.begin(), backup.end() - 8);
  const Bytes cutManual(manual.begin(), manual.end() - 8);
  const core::TimeSpan autoPlayed = core::SaveDataReader::ReadMeta(autosave).totalTimePlayed;

  enum class Load { Preferred, Backup, Manual };
  struct Row {
    const char* name;
    // A save left without a value is not written, so the row runs with that file absent.
    std::optional<Bytes> autoFile;
    std::optional<Bytes> backupFile;
    std::optional<Bytes> manualFile;
    std::shared_ptr<core::ISaveMeta> cloud;
    // Picks which listed save is handed to HotLoadGame, and so where in the fallback chain the row
    // begins.
    Load load;
    bool deleteAfterScan;  // the file of the save loaded is gone once the saves were listed (101)
    bool olderApplication;  // the application is older than every save (102)
    std::string expectedHero;  // "" for a new game at hero creation
    std::optional<TechScreenMode> expectedMessage;
  };
  const auto cloud = [](Bytes bytes, core::TimeSpan played, std::optional<core::AppErrors> failure = std::nullopt) {
    return std::make_shared<CloudSave>(std::move(bytes), played, failure);
  };
  // One hour more than the local autosave makes the cloud save the preferred one. The row that
  // needs the local save preferred gives its cloud save a zero time instead.
  const core::TimeSpan longer = autoPlayed + core::TimeSpan::FromHours(1);
  // Together the rows trace the chain: a manual save falls back to the backup, a preferred
  // autosave to the other autosave or the backup, and a failed backup to a new game. Version and
  // connection errors leave the chain and show a message.
  const std::vector<Row> rows = {
      {"a good autosave loads", autosave, backup, {}, nullptr, Load::Preferred, false, false, "Auto", {}},
      {"a damaged autosave (103) falls back to the backup", cut, backup, {}, nullptr, Load::Preferred, false, false, "Backup", {}},
      {"a missing autosave (101) falls back to the backup", autosave, backup, {}, nullptr, Load::Preferred, true, false, "Backup", {}},
      {"an autosave without its hero (201) falls back to the backup", heroless, backup, {}, nullptr, Load::Preferred, false, false, "Backup", {}},
      {"an autosave without characters loads: only the hero is required", loner, backup, {}, nullptr, Load::Preferred, false, false, "Loner", {}},
      {"a newer autosave (102) shows the message and falls back to nothing", autosave, backup, {}, nullptr, Load::Preferred, false, true, "",
       TechScreenMode::IncompatibleSave},
      {"a missing backup (101) starts a new game though the autosave is good", autosave, backup, {}, nullptr, Load::Backup, true, false, "", {}},
      {"a damaged backup (103) starts a new game", autosave, cutBackup, {}, nullptr, Load::Backup, false, false, "", {}},
      {"a damaged manual save goes straight to the backup", autosave, backup, cutManual, nullptr, Load::Manual, false, false, "Backup", {}},
      {"a damaged preferred cloud save falls back to the local autosave", autosave, backup, {},
       cloud({}, longer, core::AppErrors::SaveDeserializationException), Load::Preferred, false, false, "Auto", {}},
      {"a damaged preferred local autosave falls back to the cloud save", cut, backup, {}, cloud(manual, core::TimeSpan()), Load::Preferred,
       false, false, "Manual", {}},
      {"the autosave and the backup both damaged: a new game", cut, cutBackup, {}, nullptr, Load::Preferred, false, false, "", {}},
      {"no internet (20) shows its message", autosave, backup, {}, cloud({}, longer, core::AppErrors::NoInternet), Load::Preferred, false,
       false, "", TechScreenMode::NoInternet},
      {"an obsolete version (301) shows its message", autosave, backup, {}, cloud({}, longer, core::AppErrors::ObsoleteVersion),
       Load::Preferred, false, false, "", TechScreenMode::ObsoleteVersion},
  };
  const std::string manualName = "2024-03-05 14-07-09 v1-0-0.sav";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row begins without a game, otherwise the hero of the row before could satisfy the name
    // check. The saves are cleared after leaving, so that only this row's files are on disk.
    Cycle()->ExitToMainMenu();
    Wait(1.0f);
    ASSERT_EQ(Game::GameState(), nullptr);
    ClearSaves();
    if (row.autoFile) WriteSave("autosave.sav", *row.autoFile);
    if (row.backupFile) WriteSave("backup.sav", *row.backupFile);
    if (row.manualFile) WriteSave(manualName, *row.manualFile);
    Saves()->RefreshSaves();
    // Set for every row, since a null cloud here also removes the one an earlier row left.
    Saves()->SetCloudSave(row.cloud);
    // Taken after the listing and before the deletion below, so a row can hold a valid entry whose
    // file is already gone when the load reads it.
    core::SaveMetaPtr target = row.load == Load::Preferred ? Saves()->PreferredAutoSave()
                               : row.load == Load::Backup  ? core::SaveMetaPtr(Saves()->BackupSave())
                                                           : core::SaveMetaPtr(Saves()->LastManual());
    ASSERT_NE(target, nullptr);
    if (row.deleteAfterScan) std::filesystem::remove(row.load == Load::Backup ? SavePath("backup.sav") : SavePath("autosave.sav"));
    // Lowered only once the saves are listed and the target is chosen, so the older version meets
    // the save during the load itself.
    if (row.olderApplication) core::RunningVersion::SetSource([] { return 9900; });
    log.Clear();
    Cycle()->HotLoadGame(target);
    // Long enough for a row that goes through several saves, such as a damaged autosave, then a
    // damaged backup, then hero creation.
    Wait(4.0f);
    // The version source is shared by the whole process. It is set back before the checks, because
    // the message branch below leaves the iteration early.
    if (row.olderApplication) App::SetVersionsController(App::GetVersionsController());

    EXPECT_EQ(TechMode(), row.expectedMessage);
    if (row.expectedMessage) {
      EXPECT_EQ(Game::Hero(), nullptr);
      EXPECT_FALSE(Screens().IsShowing(UiElementType::HeroGeneration)) << "a message is not followed by a new game";
      continue;
    }
    // HeroName() gives an empty string when there is no hero, which is how a new game still at
    // hero creation matches "".
    EXPECT_EQ(HeroName(), row.expectedHero);
    if (row.expectedHero.empty()) {
      EXPECT_TRUE(Screens().IsShowing(UiElementType::HeroGeneration)) << "the chain ends in a new game";
    } else {
      EXPECT_TRUE(ShowingAll(MainScreens));
      EXPECT_FALSE(Cycle()->IsSaveForbidden());
    }
  }
  // The first row's good local load was copied over the backup: checked on its own.
  Cycle()->ExitToMainMenu();
  Wait(1.0f);
  ClearSaves();
  WriteSave("autosave.sav", autosave);
  Saves()->RefreshSaves();
  Saves()->SetCloudSave(nullptr);
  Cycle()->LoadLocalSave();
  Wait(2.0f);
  // The folder held only autosave.sav before the load, so a backup with the same bytes can only
  // have come from loading it.
  EXPECT_EQ(platform::FileSystem::ReadAllBytes(SavePath("backup.sav")), autosave);
  ASSERT_NE(Saves()->BackupSave(), nullptr) << "the saves are listed again";
  // Continue with no autosave left starts from the backup.
  Cycle()->ExitToMainMenu();
  Wait(1.0f);
  // The cloud save is still null from the previous check, which leaves the backup as the only save
  // Continue can use.
  ClearSaves();
  WriteSave("backup.sav", backup);
  Saves()->RefreshSaves();
  Cycle()->Continue();
  Wait(2.0f);
  EXPECT_EQ(HeroName(), "Backup");
}

TEST_F(GameCycleTest, LosingFocusSavesAndOnlyALongerAbsenceThanTheLimitReloads) {
  Start();
  MakeHero("Focus");
  ASSERT_EQ(GameCycleController::MaxInactiveSeconds(), 15);
  struct Case {
    float absentSeconds;
    bool dontLoadOnFocus;
    bool reloads;
  };
  // The limit itself does not reload: 15.0 seconds away keeps the game, 15.05 replaces it. The
  // last two cases are both 60 seconds, and their order matters: DontLoadOnFocus() must cover one
  // absence only, so the next one reloads again.
  for (const Case& c : {Case{15.0f, false, false}, Case{15.05f, false, true}, Case{60.0f, true, false}, Case{60.0f, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.absentSeconds << (c.dontLoadOnFocus ? " after DontLoadOnFocus" : ""));
    // Removed so that finding the file afterwards proves this loss of focus wrote it.
    std::filesystem::remove(SavePath("autosave.sav"));
    if (c.dontLoadOnFocus) Cycle()->DontLoadOnFocus();
    // Holding the old state keeps its address from being reused, so comparing pointers later tells
    // a reload from the same game.
    const auto game = Game::GameState();
    engine.Application().NotifyFocusChanged(false);
    EXPECT_TRUE(std::filesystem::exists(SavePath("autosave.sav"))) << "leaving the window saves at once";
    // The time away passes in one step, as a suspended window sees it.
    Frame(c.absentSeconds);
    engine.Application().NotifyFocusChanged(true);
    Wait(3.0f);
    EXPECT_EQ(Game::GameState() != game, c.reloads);
    // Holds in both outcomes, since a reload brings back the life that was saved when the focus
    // was lost.
    EXPECT_EQ(HeroName(), "Focus");
    EXPECT_TRUE(ShowingAll(MainScreens));
  }
}

TEST_F(GameCycleTest, TheQuitAutosaveIsOnDiskBeforeTheWindowClosesAndContinueBringsTheSameLifeBack) {
  Start();
  MakeHero("Quitter");
  engine.Application().Quit();
  // No frame runs between Quit() and this check, so a save put off to a later frame would fail
  // here.
  ASSERT_TRUE(std::filesystem::exists(SavePath("autosave.sav"))) << "written inside the quit notification";
  // Read before the session closes and the second run starts, so later saves cannot change what is
  // compared.
  const Bytes onDisk = platform::FileSystem::ReadAllBytes(SavePath("autosave.sav"));
  Cycle()->ExitToMainMenu();
  Wait(1.0f);
  Quit();

  Start();
  harness.Tap(std::string(StartMenuPath) + "/Page/Content/Buttons/Continue");
  // Frames without time, so the total time played stays as it was saved.
  for (int i = 0; i < 30; ++i) Frame(0);
  ASSERT_EQ(HeroName(), "Quitter");
  // The game state alone, with the session this load counted taken off.
  Game::SessionController()->GetEntity()->Get<core::SessionStateComponent>()->sessionsCount -= 1;
  // The game state is the last record of the save: after the stream's header, the running game's bytes
  // end the file.
  const Bytes header = core::BinarySerializerRuntime::GetBytes({});
  // Both streams begin with the same header, so it is skipped in the comparison. If the header
  // took 10 bytes and this stream 510, the last 500 bytes of the file would have to equal the 500
  // after the header.
  const Bytes now = core::BinarySerializerRuntime::GetBytes({Game::GameState().get()});
  ASSERT_GT(now.size(), header.size());
  // Keeps the iterator arithmetic below inside the file's bytes.
  ASSERT_GT(onDisk.size(), now.size());
  EXPECT_TRUE(std::equal(now.begin() + static_cast<std::ptrdiff_t>(header.size()), now.end(),
                         onDisk.end() - static_cast<std::ptrdiff_t>(now.size() - header.size())))
      << "the life comes back as it was left";
}

TEST_F(GameCycleTest, ExitToTheStartMenuClosesTheSessionWithoutSavingAndContinueWithoutSavesStaysThere) {
  Start();
  Cycle()->Continue();
  Wait(1.0f);
  EXPECT_EQ(Showing(), UiElementType::StartMenu) << "no autosave: the start menu";
  Cycle()->HotLoadGame(nullptr);
  Wait(1.0f);
  EXPECT_EQ(Game::GameState(), nullptr) << "no save asks for nothing";

  int closed = 0;
  int started = 0;
  // Subscribed before the hero is made, so the counts cover exactly one session from its start to
  // its close.
  Cycle()->OnSessionClosed().Subscribe([&closed](platform::Unit) { ++closed; });
  Cycle()->OnSessionStart().Subscribe([&started](platform::Unit) { ++started; });
  MakeHero("Leaver");
  EXPECT_EQ(started, 1);
  // Hero creation saves when it hides, so that file has to go before the exit can be shown to
  // write none.
  std::filesystem::remove(SavePath("autosave.sav"));
  Cycle()->ExitToMainMenu();
  Wait(2.0f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Showing(), UiElementType::StartMenu);
  EXPECT_EQ(Game::GameState(), nullptr);
  EXPECT_EQ(Game::Hero(), nullptr);
  EXPECT_EQ(Cycle()->GetGameCycleState(), GameCycleState::SessionClosed);
  EXPECT_TRUE(Cycle()->IsSaveForbidden());
  EXPECT_FALSE(std::filesystem::exists(SavePath("autosave.sav"))) << "leaving the game made no save";
  engine.Application().NotifyFocusChanged(false);
  engine.Application().Quit();
  EXPECT_FALSE(std::filesystem::exists(SavePath("autosave.sav"))) << "nor does leaving the window outside a game";
}

TEST_F(GameCycleTest, AScreenWithTheSavingHideHandlerSavesTenFramesAfterItHidesWhileSavingIsAllowed) {
  Start();
  // A minimal screen carrying only the saving handler's needs, so that the frame count is measured
  // apart from the game's own screens.
  const auto screen = platform::SceneObject::Instantiate(*platform::TemplateReader::Read(
      nlohmann::json::parse(R"({"name": "Saving", "components": [{"kind": "RectTransform"},
        {"kind": "UiElementWithType", "fields": {"uiElementType": "Unknown"}}, {"kind": "SaveGameHideHandler"}]})"),
      "saving screen"));
  screen->SetActive(true);
  const auto element = screen->GetComponent<core::UIElement>();
  // Shows and hides the screen, then reports whether the autosave exists one frame before the
  // handler is due and again on the due frame. With ten frames to wait, it looks after the ninth
  // and the tenth; {false, true} means the save came exactly on time.
  const auto hideAndCount = [&] {
    element->Show({}, core::TransitionMode::OpenOrClose);
    element->Hide(core::TransitionMode::OpenOrClose);
    for (int i = 0; i < SaveGameHideHandler::FramesBeforeSaving - 1; ++i) Frame(0.016f);
    const bool early = std::filesystem::exists(SavePath("autosave.sav"));
    Frame(0.016f);
    return std::pair<bool, bool>{early, std::filesystem::exists(SavePath("autosave.sav"))};
  };
  Cycle()->NewGame();
  Wait(2.0f);
  EXPECT_EQ(hideAndCount(), (std::pair<bool, bool>{false, false})) << "hero creation forbids saving";
  harness.Tap(std::string(CreationPath) + "/Gender/Choices/Male");
  harness.Tap(std::string(CreationPath) + "/Name/Start");
  Wait(1.0f);
  ASSERT_FALSE(Cycle()->IsSaveForbidden());
  EXPECT_TRUE(std::filesystem::exists(SavePath("autosave.sav"))) << "hero creation carries the handler too";
  // The file hero creation just wrote would otherwise make the early check true.
  std::filesystem::remove(SavePath("autosave.sav"));
  EXPECT_EQ(hideAndCount(), (std::pair<bool, bool>{false, true}));
}

}  // namespace
}  // namespace project::testing
