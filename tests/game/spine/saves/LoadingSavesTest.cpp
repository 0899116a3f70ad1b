/*
 * Puts save files on disk, rescans the Saves folder and checks what the game makes of them:
 * whether a save loads, which patches it gets, which save is preferred and which one comes next
 * when that save is passed over. The usual path runs from SaveBytes to a file, through
 * RefreshSaves to a SaveController, and then into a state whose result is read back. The cloud
 * test also ticks the engine between steps, because its services answer later. Another test kills
 * a forked writer to check that a replaced file is the old or the new one, not a mixture.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/services/cloud/AndroidPGSMeta.h"
#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/saves/SaveDataReader.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "game/spine/saves/LoadingGameStateState.h"
#include "game/spine/saves/PatchesConfig.h"
#include "game/spine/saves/ResolveCloudSave.h"
#include "platform/core/FileSystem.h"
#include "platform/gameservices/LocalGameServices.h"
#include "tests/game/spine/saves/SavesFixture.h"

namespace project::testing {
namespace {

// Records which patches ran, in order, by adding a marked entity to the patched game.
class MarkingPatch final : public Patch {
 public:
  explicit MarkingPatch(std::int32_t version) { patchVersion = version; }
  void PatchGameState(core::GameState& gameState) override {
    // Each patch adds one entity, so the entity count of a game that started empty equals the
    // number of patches that ran on it.
    gameState.general->AddEntity(std::make_shared<core::Entity>());
    applied.push_back(patchVersion);
  }
  // Static, so all patches write to one list and it outlives a test; it has to be cleared before a
  // run is measured.
  static inline std::vector<std::int32_t> applied;
};

// Adds the two steps these tests repeat: getting from bytes on disk to the controller that lists
// them, and loading a save while keeping only its error.
class LoadingSavesTest : public SavesFixture {
 protected:
  std::shared_ptr<SaveController> Local(const std::string& name, const Bytes& bytes) {
    platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / (name + ".sav"), bytes);
    // A controller for the new file exists only after a scan, so the rescan has to sit between the
    // write and the search by name.
    saves->RefreshSaves();
    for (const auto& controller : saves->SaveControllers())
      if (controller->FileName() == name) return controller;
    // Null tells the caller that the scan left the file out of the list.
    return nullptr;
  }

  std::optional<core::AppError> Load(const core::SaveMetaPtr& meta) {
    // Drops the fixture's game first, so a game present afterwards can only come from this load,
    // and none means that nothing was loaded.
    Game::SetGameState(nullptr);
    return RunStates({std::make_shared<LoadingGameStateState>(meta)}).error;
  }
};

TEST_F(LoadingSavesTest, ReadingAnswers101To103AndLoadsTheRest) {
  // Three entities instead of the default one, so the count checked below comes from the file and
  // not from the fixture's game, which holds one.
  const auto good = Local("autosave", SaveBytes(1, {1, 2, 3}, 3));
  ASSERT_NE(good, nullptr);
  EXPECT_FALSE(Load(good).has_value());
  ASSERT_NE(Game::GameState(), nullptr);
  EXPECT_EQ(Game::GameState()->general->EntitiesCount(), 3);
  EXPECT_FALSE(Load(Local("older", SaveBytes(1, {1, 0, 0}))).has_value()) << "an older save loads";

  // Versions compare as one number, major * 10000 + minor * 100 + patch: 1.2.4 gives 10204, one
  // above the running 10203, so the smallest possible step is already refused.
  const auto newer = Local("newer", SaveBytes(1, {1, 2, 4}));
  const auto refused = Load(newer);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->code, core::AppErrors::IncompatibleSave);
  EXPECT_EQ(refused->message, "Current v10203; Save v10204");
  EXPECT_EQ(Game::GameState(), nullptr);

  // The controller still holds its path after the file is gone, so the load goes to the disk and
  // reports the path it could not find.
  std::filesystem::remove(good->SavePath());
  const auto missing = Load(good);
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->code, core::AppErrors::NoSaveAtPath);
  EXPECT_EQ(missing->message, "Нет сейва в " + good->SavePath().string());

  // A damaged game state is listed (its meta reads) and fails to load with 103: cuts, flips, tails.
  const Bytes whole = SaveBytes(2, {1, 2, 3}, 2);
  // Must use the same hours and version as the line above, or the offset would not be where the
  // game state starts in those bytes.
  const std::size_t metaEnd = MetaLength(2);
  std::vector<Bytes> damaged;
  // The shortest cut keeps the whole meta and no byte of the game state; the longest lacks just
  // the last byte. Every length between them is tried.
  for (std::size_t size = metaEnd; size < whole.size(); ++size) damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
  Bytes tail = whole;
  // One byte too many must fail as well: the game state has to end exactly where the file does.
  tail.push_back(7);
  damaged.push_back(tail);
  Bytes wrongAlias = whole;
  // Hits the first byte of the game state's type alias and leaves the length alone. F3 becomes A6,
  // so the alias reads 934 instead of 1011.
  wrongAlias[metaEnd] ^= 0x55;
  damaged.push_back(wrongAlias);
  for (const Bytes& bytes : damaged) {
    const auto listed = Local("damaged", bytes);
    if (!listed) continue;  // a cut inside the meta entity leaves it out of the list
    const auto error = Load(listed);
    ASSERT_TRUE(error.has_value()) << bytes.size();
    EXPECT_EQ(error->code, core::AppErrors::SaveDeserializationException);
    EXPECT_EQ(error->message, "");
  }
  EXPECT_TRUE(Load(nullptr) == std::nullopt) << "no save fails without an error";
}

TEST_F(LoadingSavesTest, PatchesAboveTheSavesVersionRunInListOrder) {
  PatchesConfig config;
  // Deliberately unsorted, with one version on either side of the save's 10100 and one equal to
  // it.
  config.SetPatches({std::make_shared<MarkingPatch>(10105), std::make_shared<MarkingPatch>(10001),
                     std::make_shared<MarkingPatch>(10200), std::make_shared<MarkingPatch>(10100)});
  // Starts without entities, so its final count shows only what the patches added.
  core::GameState state;
  const auto save = Local("older", SaveBytes(1, {1, 1, 0}));
  MarkingPatch::applied.clear();
  config.PatchGameState(state, *save);
  // 10001 is older than the save and 10100 equals it, so both are skipped. The other two run in
  // the order they were listed; the equal case shows that the comparison is strict.
  EXPECT_EQ(MarkingPatch::applied, (std::vector<std::int32_t>{10105, 10200}));
  EXPECT_EQ(state.general->EntitiesCount(), 2);
}

TEST_F(LoadingSavesTest, ThePreferredSaveAndTheFallBacksFollowTheTable) {
  enum Which { None, LocalSave, CloudSave, BackupSave };
  // One row of the table: the hours played in the local and cloud saves, where empty means no such
  // save, whether a backup exists, and the expected order. afterTheOther is what follows whichever
  // of the local and cloud saves was not preferred.
  struct Case {
    std::optional<int> localHours;
    std::optional<int> cloudHours;
    bool backup;
    Which preferred;
    Which afterPreferred;
    Which afterTheOther;
  };
  // More time played wins and a tie goes to the local save. With 1 local and 2 cloud hours the
  // order is cloud, local, backup.
  const Case cases[] = {
      {1, std::nullopt, true, LocalSave, BackupSave, None},
      {std::nullopt, 1, true, CloudSave, BackupSave, None},
      {2, 1, true, LocalSave, CloudSave, BackupSave},
      {1, 2, true, CloudSave, LocalSave, BackupSave},
      {1, 1, false, LocalSave, CloudSave, None},
      {std::nullopt, std::nullopt, true, None, BackupSave, None},
      {std::nullopt, std::nullopt, false, None, None, None},
  };
  for (const Case& c : cases) {
    // The fixture's list is shared by all rows, so each row starts from an empty folder.
    std::filesystem::remove_all(SavesFolder());
    std::filesystem::create_directories(SavesFolder());
    if (c.localHours) platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "autosave.sav", SaveBytes(*c.localHours));
    // Nine hours is more than any other save in the table, yet no row prefers the backup: it is
    // chosen by its place in the order, not by its time.
    if (c.backup) platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "backup.sav", SaveBytes(9));
    saves->RefreshSaves();
    // Passing null matters too, since it clears the cloud save that the previous row set.
    saves->SetCloudSave(c.cloudHours ? std::make_shared<core::AndroidPGSMeta>(SaveBytes(*c.cloudHours)) : nullptr);
    // Looks the save up when called, after the rescan, so the comparisons below are between the
    // very objects the list holds now.
    const auto of = [&](Which which) -> core::SaveMetaPtr {
      switch (which) {
        case LocalSave: return saves->AutoSave();
        case CloudSave: return saves->CloudSave();
        case BackupSave: return saves->BackupSave();
        case None: break;
      }
      return nullptr;
    };
    const std::string row = ::testing::PrintToString(c.localHours) + " " + ::testing::PrintToString(c.cloudHours) + " " +
                            std::to_string(c.backup);
    const core::SaveMetaPtr preferred = saves->PreferredAutoSave();
    EXPECT_EQ(preferred, of(c.preferred)) << row;
    // Also covers a null argument: with neither a local nor a cloud save, the next one after
    // nothing is the backup, or null without one.
    EXPECT_EQ(saves->GetNextPrioritySave(preferred), of(c.afterPreferred)) << row;
    const core::SaveMetaPtr other = c.preferred == LocalSave ? saves->CloudSave() : saves->AutoSave();
    // Rows with just one of the two saves, or neither, have no other save to ask about and skip
    // this check.
    if (other && other != preferred) {
      EXPECT_EQ(saves->GetNextPrioritySave(other), of(c.afterTheOther)) << row;
    }
    if (saves->BackupSave()) {
      // The backup ends the chain, so falling back cannot go round in a circle.
      EXPECT_EQ(saves->GetNextPrioritySave(saves->BackupSave()), nullptr) << row;
    }
  }
}

TEST_F(LoadingSavesTest, ABackupCopiesALocalSaveAndIgnoresOthers) {
  const auto autosave = Local("autosave", SaveBytes(4));
  // A cloud save is not a local file to copy, so the call does nothing and leaves no backup
  // behind.
  saves->SaveToBackup(std::make_shared<core::AndroidPGSMeta>(SaveBytes(1)));
  EXPECT_FALSE(saves->BackupSaveExists());
  saves->SaveToBackup(autosave);
  ASSERT_TRUE(saves->BackupSaveExists());
  EXPECT_EQ(saves->BackupSave()->TotalTimePlayed(), core::TimeSpan::FromHours(4));
  // Byte equality shows that the backup is a copy of the file and not a new save made from the
  // running game.
  EXPECT_EQ(platform::FileSystem::ReadAllBytes(SavesFolder() / "backup.sav"), SaveBytes(4));
  EXPECT_TRUE(saves->BackupSave()->IsBackup());
}

TEST_F(LoadingSavesTest, TheCloudCopyIsWrittenAndResolvedThroughTheGameServices) {
  EXPECT_TRUE(RunStates({std::make_shared<ResolveCloudSave>()}).completed) << "no controller: at once";
  auto services = std::make_shared<platform::LocalGameServices>(folder.Path() / "cloud");
  auto cloud = std::make_shared<core::AndroidPlayGamesServicesController>(services);
  cloud->Initialize();
  core::CloudSaveControllers::SetAndroidPlayGamesServices(cloud);
  EXPECT_TRUE(RunStates({std::make_shared<ResolveCloudSave>()}).completed) << "signed out: at once";
  cloud->SignIn(platform::SignInInteractivity::CanPromptOnce);
  // Signing in finishes over engine ticks, not inside the SignIn call.
  for (int i = 0; i < 3; ++i) engine.Tick(0);
  ASSERT_TRUE(cloud->SignedIn().Value());

  ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(true, true)}).completed);
  // The autosave flow is complete before the cloud copy has landed; these ticks let the services
  // finish writing it.
  for (int i = 0; i < 4; ++i) engine.Tick(0);
  const auto slot = services->Folder()->Versions(core::AndroidPlayGamesServicesController::PGSAutosave);
  ASSERT_EQ(slot.size(), 1u);
  // The slot holds the same bytes as the local autosave, so one reader serves both.
  EXPECT_EQ(services->Folder()->ReadData(slot.front()), platform::FileSystem::ReadAllBytes(SavesFolder() / "autosave.sav"));

  // Declared here and not inside a helper, because the callback fires during the ticks below and
  // must still find it alive.
  bool completed = false;
  core::SequenceSSM::CreateAndRun([&](const core::StackStateMachinePtr& machine) { completed = machine->IsCompleted(); },
                                  {std::make_shared<ResolveCloudSave>()});
  EXPECT_FALSE(completed) << "waits for the services";
  for (int i = 0; i < 4; ++i) engine.Tick(0);
  EXPECT_TRUE(completed);
  ASSERT_NE(saves->CloudSave(), nullptr);
  EXPECT_EQ(saves->CloudSave()->TotalTimePlayed(), core::TimeSpan(2, 30, 0));

  // A damaged copy leaves the resolved one in place.
  const auto resolved = saves->CloudSave();
  // The description claims nine hours, more than the resolved save, but the two bytes of data
  // cannot be read as a save.
  services->Folder()->Write(core::AndroidPlayGamesServicesController::PGSAutosave, {core::TimeSpan::FromHours(9).Ticks(), ""}, Bytes{1, 2});
  RunStates({std::make_shared<ResolveCloudSave>()});
  for (int i = 0; i < 4; ++i) engine.Tick(0);
  EXPECT_EQ(saves->CloudSave(), resolved);
  // The controller is held in a static place that the fixture does not reset, so it is taken out
  // here before later tests run.
  core::CloudSaveControllers::SetAndroidPlayGamesServices(nullptr);
}

TEST_F(LoadingSavesTest, AProcessKilledWhileSavingLeavesALoadableFile) {
  const std::filesystem::path path = SavesFolder() / "autosave.sav";
  const Bytes small = SaveBytes(1, {1, 2, 3}, 1);
  // The two saves differ greatly in size, so a mixture of them matches neither, and writing 20000
  // entities gives the kill more time to land in the middle of a write.
  const Bytes large = SaveBytes(2, {1, 2, 3}, 20000);
  platform::FileSystem::WriteAllBytesAtomic(path, small);

  for (int round = 0; round < 3; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes for at most five seconds, then stops by itself.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      for (int i = 0; std::chrono::steady_clock::now() < until; ++i) platform::FileSystem::WriteAllBytesAtomic(path, i % 2 ? small : large);
      // Leaves without running the exit handlers and destructors inherited from the test process,
      // which belong to the parent.
      _exit(0);
    }
    // Waits 30, 50 and then 70 ms, so the rounds stop the writer at different moments.
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + 20 * round));
    // SIGKILL cannot be caught, so the child gets no chance to finish the write or tidy up.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Fails if the child had already reached its own time limit, in which case nothing was
    // interrupted.
    EXPECT_TRUE(WIFSIGNALED(status));

    const Bytes left = platform::FileSystem::ReadAllBytes(path);
    EXPECT_TRUE(left == small || left == large) << "round " << round << ": " << left.size() << " bytes";
    EXPECT_NO_THROW(core::SaveDataReader::ReadSave(left));
    saves->RefreshSaves();
    ASSERT_TRUE(saves->AutoSaveExists());
    EXPECT_EQ(saves->SaveControllers().size(), 1u) << "a temporary file left behind is never listed";
    platform::FileSystem::RemoveLeftoverTemporaryFiles(folder.Path());
    // One entry is left, the autosave itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SavesFolder()), std::filesystem::directory_iterator()), 1)
        << "the next start removes what the killed write left";
    EXPECT_FALSE(Load(saves->AutoSave()).has_value());
  }
}

// The save-file fuzz corpus starts from files the game writes; LIFESIM_WRITE_FUZZ_SEEDS rewrites them.
TEST_F(LoadingSavesTest, TheFuzzSeedsAreSavesTheGameWrote) {
  const std::filesystem::path seeds = std::filesystem::path(LIFESIM_TEST_FIXTURES) / "fuzz" / "save_file" / "seeds";
  // An ordinary run skips this block and only reads the stored seed; with the variable set, the
  // seeds are written first and then go through the same checks.
  if (std::getenv("LIFESIM_WRITE_FUZZ_SEEDS")) {
    auto game = std::make_shared<core::GameState>();
    for (int i = 0; i < 3; ++i) game->general->AddEntity(std::make_shared<core::Entity>());
    Game::SetGameState(game);
    ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(false, false)}).completed);
    const Bytes autosave = platform::FileSystem::ReadAllBytes(SavesFolder() / "autosave.sav");
    std::filesystem::create_directories(seeds);
    platform::FileSystem::WriteAllBytesAtomic(seeds / "autosave", autosave);
    // Version 20000, above the running 10203, so this seed leads to the refusal of newer saves.
    platform::FileSystem::WriteAllBytesAtomic(seeds / "newer_version", SaveBytes(1, {2, 0, 0}));
    platform::FileSystem::WriteAllBytesAtomic(seeds / "cut_in_game_state", Bytes(autosave.begin(), autosave.end() - 5));
    // The header takes 10 bytes and the start of the meta entity 8, so a cut at 20 falls right
    // after the two-byte alias of its component store.
    platform::FileSystem::WriteAllBytesAtomic(seeds / "cut_in_meta", Bytes(autosave.begin(), autosave.begin() + 20));
    platform::FileSystem::WriteAllBytesAtomic(seeds / "empty", Bytes{});
  }
  const Bytes autosave = platform::FileSystem::ReadAllBytes(seeds / "autosave");
  const auto [meta, state] = core::SaveDataReader::ReadSave(autosave);
  EXPECT_EQ(meta->Type(), core::TypeAlias::SaveController);
  EXPECT_EQ(state->general->EntitiesCount(), 3);
}

}  // namespace
}  // namespace project::testing
