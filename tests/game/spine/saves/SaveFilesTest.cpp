/*
 * Checks what the save states leave on disk and what the list of saves makes of it: names, exact
 * bytes, replacing and adding files, rescans and deletion. Each test drives the real states
 * through RunStates, then compares the Saves folder with the controllers in the list. The list and
 * the folder can drift apart when a test changes files directly, so such tests call RefreshSaves
 * before they look at the list again. Clock, version and play time come from the fixture, which
 * makes names and bytes exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/TypeComponent.h"
#include "framework/services/saves/SaveDataReader.h"
#include "framework/services/stats/StringValueComponent.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "game/spine/saves/CreateManualSaveState.h"
#include "game/spine/saves/CreateSaveState.h"
#include "game/spine/saves/DeleteAutoSaveState.h"
#include "game/spine/saves/DeleteSaveState.h"
#include "game/spine/saves/RefreshSavesState.h"
#include "platform/core/FileSystem.h"
#include "platform/core/LogCapture.h"
#include "tests/game/spine/saves/SavesFixture.h"

namespace project::testing {
namespace {

// Writes the lowest byte first: Le(10203, 4) gives DB 27 00 00, since 10203 is 0x27DB. At most 8
// bytes, as a shift by 64 would be undefined.
Bytes Le(std::uint64_t value, int bytes) {
  Bytes out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}

// Joins the parts in the order given, so the expected file can be written down piece by piece.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

using SaveFilesTest = SavesFixture;

TEST_F(SaveFilesTest, NamesFollowTheSaveTimeAndVersion) {
  struct Case {
    core::DateTime time;
    core::VersionComponent version;
    std::string name;
  };
  // Dates are padded with zeros, even year 1 to four digits, while version numbers are not. Dashes
  // stand in the time where colons would be usual.
  const Case cases[] = {
      {core::DateTime(2024, 3, 5, 14, 7, 9), {1, 2, 3}, "2024-03-05 14-07-09 v1-2-3"},
      {core::DateTime(1999, 12, 31, 23, 59, 59), {10, 0, 99}, "1999-12-31 23-59-59 v10-0-99"},
      {core::DateTime(1, 1, 1), {1, 0, 0}, "0001-01-01 00-00-00 v1-0-0"},
  };
  for (const Case& c : cases) {
    const auto controller = SaveController::CreateOnNewEntity();
    controller->SetSaveDateTime(c.time);
    controller->SetVersion(c.version);
    EXPECT_EQ(controller->SaveName(), c.name);
    EXPECT_EQ(controller->ToString(), c.name);
  }

  struct FileCase {
    std::string file;
    std::string fileName;
    bool isBackup;
  };
  // The file name loses only its extension, and a save counts as a backup when the name contains
  // the word, as in "old backup 2".
  const FileCase files[] = {{"autosave.sav", "autosave", false},
                            {"backup.sav", "backup", true},
                            {"old backup 2.sav", "old backup 2", true},
                            {"2024-03-05 14-07-09 v1-2-3.sav", "2024-03-05 14-07-09 v1-2-3", false}};
  for (const FileCase& f : files) {
    const auto controller = SaveController::CreateOnNewEntity();
    controller->SetSavePath(SavesFolder() / f.file);
    EXPECT_EQ(controller->FileName(), f.fileName);
    EXPECT_EQ(controller->IsBackup(), f.isBackup) << f.file;
    EXPECT_TRUE(controller->IsLocal());
    EXPECT_FALSE(controller->IsCloud() || controller->HasError());
  }
}

TEST_F(SaveFilesTest, TheAutosaveFileHasThePartsLayout) {
  // A fresh dimension instead of the fixture's, which already holds an entity: the game part of
  // the file is then short, and its next guid is still the initial 10000.
  Game::GameState()->general = std::make_shared<core::Dimension>(core::DimensionName::Game);
  ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(false, false)}).completed);
  const Bytes file = platform::FileSystem::ReadAllBytes(SavesFolder() / "autosave.sav");
  // The meta entity has guid 10001 because the list of saves was created first in the same
  // dimension and took 10000.
  const Bytes expected = Concat({
      {0xF0, 0x03}, Le(1, 4), Le(10203, 4),                // header: alias 1008, intention Clone, version 1.2.3
      {0xE9, 0x03}, Le(10001, 4), {20, 0},                 // meta entity: guid, AppTemp, not unique
      {0xEF, 0x03, 30, 5},                                 // its component store: capacity 30, 5 components
      {0x88, 0x13}, Le(3018, 2),                           // TypeComponent: SaveController
      {0x8B, 0x13, 1, 0, 0, 0},                            // InitializedComponent: first time, no controllers
      {0x90, 0x13, 1, 2, 3},                               // VersionComponent 1.2.3
      {0x92, 0x13}, Le(core::DateTime(2024, 3, 5, 14, 7, 9).Ticks(), 8),  // DateTimeComponent: the save time
      {0xB3, 0x13}, Le(core::TimeSpan(2, 30, 0).Ticks(), 8),              // TimeSpanComponent: time played
      {0xF3, 0x03},                                        // GameState
      {0xE8, 0x03, 30},                                    // its Game dimension
      {0xEB, 0x03}, Le(10000, 4), Le(0, 4),                // the entity manager: next guid, no entities
  });
  // The whole file is compared, so a field that is added, moved or resized fails here, as it would
  // change how existing saves are read.
  EXPECT_EQ(file, expected);
}

TEST_F(SaveFilesTest, AutosavesReplaceOneFileAndManualSavesAddTheirOwn) {
  ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(false, false)}).completed);
  const auto first = saves->AutoSave();
  ASSERT_NE(first, nullptr);
  // The login time is 14:07:09. After this minute and the next one the manual save is made at
  // 14:09:09, which its file name shows.
  clock->Advance(60);
  ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(false, false)}).completed);
  // The same controller object is kept across autosaves, so a pointer taken earlier still refers
  // to the current one.
  EXPECT_EQ(saves->AutoSave(), first);
  EXPECT_EQ(saves->SaveControllers().size(), 1u);

  clock->Advance(60);
  ASSERT_TRUE(RunStates({std::make_shared<CreateManualSaveState>()}).completed);
  ASSERT_EQ(saves->SaveControllers().size(), 2u);
  const auto manual = saves->LastManual();
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(manual->SavePath(), SavesFolder() / "2024-03-05 14-09-09 v1-2-3.sav");
  EXPECT_EQ(saves->SaveControllers().front(), manual) << "newest first";

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(SavesFolder())) files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"2024-03-05 14-09-09 v1-2-3.sav", "autosave.sav"})) << "no temporary file left";

  // Builds the list again from the files, so the checks below show what was stored and not what
  // was left in memory.
  saves->RefreshSaves();
  EXPECT_EQ(saves->SaveControllers().size(), 2u);
  // Still the fixture's fixed play time: advancing the clock does not change it.
  EXPECT_EQ(saves->AutoSave()->TotalTimePlayed(), core::TimeSpan(2, 30, 0));
  EXPECT_EQ(saves->LastManual()->SaveDateTime(), core::DateTime(2024, 3, 5, 14, 9, 9));
}

TEST_F(SaveFilesTest, WithoutAGameNothingIsWritten) {
  Game::SetGameState(nullptr);
  const Run automatic = RunStates({std::make_shared<CreateAutoSaveState>(false, false)});
  // An autosave without a game fails quietly, with no error, while a manual save in the same
  // situation reports one.
  EXPECT_FALSE(automatic.completed);
  EXPECT_FALSE(automatic.error.has_value());
  const Run manual = RunStates({std::make_shared<CreateManualSaveState>()});
  ASSERT_TRUE(manual.error.has_value());
  EXPECT_EQ(manual.error->code, core::AppErrors::InEditorOnly);
  EXPECT_EQ(manual.error->message, "Нет GameState, нельзя сохраниться");
  EXPECT_TRUE(std::filesystem::is_empty(SavesFolder()));
}

TEST_F(SaveFilesTest, TheRescanReadsOnlySaveFilesAndLetsTheTopLevelWin) {
  EXPECT_TRUE(std::filesystem::is_directory(SavesFolder())) << "made at start-up";
  EXPECT_FALSE(saves->AnySaveExists());
  // Two levels deep, so the scan has to go down more than one folder to see every file.
  std::filesystem::create_directories(SavesFolder() / "old" / "older");
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "old" / "older" / "autosave.sav", SaveBytes(1));
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "old" / "autosave.sav", SaveBytes(2));
  saves->RefreshSaves();
  ASSERT_TRUE(saves->AutoSaveExists()) << "an autosave in a subfolder is found";
  // Both files are called autosave; the one nearer the top, with 2 hours, is returned rather than
  // the deeper one with 1.
  EXPECT_EQ(saves->AutoSave()->TotalTimePlayed(), core::TimeSpan::FromHours(2));

  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "autosave.sav", SaveBytes(5));
  // Everything from here to the typeless file must stay out of the list. The names test the
  // extension, and the two files ending in .sav test the content.
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "autosave.sav.tmp", SaveBytes(9));
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "autosave.sav.77-1.tmp", SaveBytes(9));
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "notes.savx", SaveBytes(9));
  std::ofstream(SavesFolder() / "broken.sav") << "not a save";
  // Well-formed bytes whose type is explicitly None, so the file is refused for what it says it is
  // and not for being unreadable.
  core::Entity typeless = Meta(1);
  typeless.AddOrReplace(std::make_shared<core::TypeComponent>(core::TypeAlias::None));
  const core::GameState emptyGame;
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "typeless.sav", core::BinarySerializerRuntime::GetBytes({&typeless, &emptyGame}));
  saves->RefreshSaves();
  EXPECT_EQ(saves->AutoSave()->TotalTimePlayed(), core::TimeSpan::FromHours(5)) << "the top-level autosave wins";
  EXPECT_EQ(saves->AutoSave()->SavePath(), SavesFolder() / "autosave.sav");
  // The three autosaves at their three levels; the nested ones stay listed although the top one is
  // returned.
  EXPECT_EQ(saves->SaveControllers().size(), 3u) << "temporary, foreign, unreadable and refused files are left out";
  // Each listed save has its meta as an entity in AppTemp. Four in all shows that the rescan also
  // removed the metas of the previous scan.
  EXPECT_EQ(appTemp->EntitiesCount(), 4) << "the list itself and the three listed metas";

  // An autosave whose meta entity cannot be read counts as absent.
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "autosave.sav", Bytes{0xF0, 0x03, 1, 0});
  // Without this, one of the nested autosaves would be found in place of the damaged one.
  std::filesystem::remove_all(SavesFolder() / "old");
  saves->RefreshSaves();
  EXPECT_FALSE(saves->AutoSaveExists());

  std::filesystem::remove_all(SavesFolder());
  // With the whole folder gone, the rescan has to create it again and end with an empty list
  // instead of failing.
  ASSERT_TRUE(RunStates({std::make_shared<RefreshSavesState>()}).completed);
  EXPECT_TRUE(std::filesystem::is_directory(SavesFolder()));
  EXPECT_TRUE(saves->SaveControllers().empty());
}

// The scan reads the head of each file only: a huge file costs no more than its meta entity, and a
// meta entity too large for the limit is left out rather than read whole.
TEST_F(SaveFilesTest, TheRescanReadsNoMoreOfAFileThanItsMetaNeedsWithinALimit) {
  // Builds a valid save whose meta entity is made as long as needed by a text component.
  const auto metaWithText = [&](int hours, std::size_t textBytes) {
    core::Entity meta = Meta(hours);
    auto text = std::make_shared<core::StringValueComponent>();
    text->stringValue = std::string(textBytes, 'x');
    meta.AddOrReplace(text);
    const core::GameState emptyGame;
    return core::BinarySerializerRuntime::GetBytes({&meta, &emptyGame});
  };
  // A gigabyte stray file whose head is a good save; the rest is a hole on disk, so the test costs no space.
  const auto huge = SavesFolder() / "autosave.sav";
  platform::FileSystem::WriteAllBytesAtomic(huge, SaveBytes(3));
  // Grows the file to 1073741824 bytes. The added part reads as zeros, and the meta at the front
  // stays as it was.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "long meta.sav", metaWithText(4, 200 * 1024));
  // The text alone fills the limit, so the meta entity around it is certain to exceed it.
  platform::FileSystem::WriteAllBytesAtomic(SavesFolder() / "backup.sav", metaWithText(5, AllSavesController::MetaReadLimit));
  saves->RefreshSaves();
  ASSERT_TRUE(saves->AutoSaveExists());
  EXPECT_EQ(saves->AutoSave()->TotalTimePlayed(), core::TimeSpan::FromHours(3));
  // The autosave and the long meta remain; the backup is the one left out.
  ASSERT_EQ(saves->SaveControllers().size(), 2u) << "a meta entity past the limit is left out";
  EXPECT_FALSE(saves->BackupSaveExists());
  EXPECT_TRUE(std::any_of(saves->SaveControllers().begin(), saves->SaveControllers().end(),
                          [](const auto& save) { return save->TotalTimePlayed() == core::TimeSpan::FromHours(4); }))
      << "a meta entity longer than the first read is read in further steps";
}

// The disk refuses the write (a folder stands where the file belongs): the save fails with its
// message in the log, the process goes on, and the next save writes once the way is clear.
TEST_F(SaveFilesTest, ASaveTheDiskRefusesIsLoggedAndTheNextOneWrites) {
  std::filesystem::create_directories(SavesFolder() / "autosave.sav" / "in the way");
  // Has to exist before the run, as it collects what is logged from then on.
  platform::LogCapture log;
  const Run refused = RunStates({std::make_shared<CreateAutoSaveState>(false, false)});
  EXPECT_FALSE(refused.completed);
  ASSERT_TRUE(refused.error.has_value());
  // Exactly one message, which also guards the front() call in the next check.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors().front().find("could not be written"), std::string::npos) << log.Errors().front();

  // Nothing else is reset, so the second save shows that the failed one left no state that blocks
  // it.
  std::filesystem::remove_all(SavesFolder() / "autosave.sav");
  ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(false, false)}).completed);
  EXPECT_TRUE(std::filesystem::is_regular_file(SavesFolder() / "autosave.sav"));
  // Counts every entry in the folder, so a temporary file from either the refused or the finished
  // write would show.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SavesFolder()), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left";
}

TEST_F(SaveFilesTest, DeletingTheAutosaveWorksWithOrWithoutOne) {
  // There is no autosave yet: deleting one that does not exist counts as done, so a flow can
  // delete without checking first.
  EXPECT_TRUE(RunStates({std::make_shared<DeleteAutoSaveState>()}).completed);
  ASSERT_TRUE(RunStates({std::make_shared<CreateAutoSaveState>(false, false)}).completed);
  ASSERT_TRUE(std::filesystem::exists(SavesFolder() / "autosave.sav"));
  // The rescan follows the deletion within one flow, so the list is brought in line with the
  // folder before it is checked.
  EXPECT_TRUE(RunStates({std::make_shared<DeleteAutoSaveState>(), std::make_shared<RefreshSavesState>()}).completed);
  EXPECT_FALSE(std::filesystem::exists(SavesFolder() / "autosave.sav"));
  EXPECT_FALSE(saves->AutoSaveExists());
  // The same rule for a save given by path: a missing file does not fail the flow.
  EXPECT_TRUE(RunStates({std::make_shared<DeleteSaveState>(SavesFolder() / "missing.sav")}).completed);
}

}  // namespace
}  // namespace project::testing
