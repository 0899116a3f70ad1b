/*
 * Checks file writing that replaces a file as a whole, the clean-up of temporary files left by
 * such writes, limited reads, copies of damaged files, and the lock on a folder. Each test works
 * in its own temporary folder on the real file system. BytesOf turns text into the bytes that the
 * calls take, and NamesIn lists what is left on disk, so that a stray file fails a test as surely
 * as wrong content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderLock.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Lists files and folders at every depth, relative to the given folder. The iterator promises no
// order, so the names are sorted to compare with a fixed list.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(std::filesystem::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Two writers of one file (two copies of the game, or a save racing a backup copy) each get their own
// temporary file: neither write fails, and the file is always one of them whole.
TEST(FileSystemTest, ConcurrentWritersOfOneFileNeverFailAndLeaveOneWholeFile) {
  testsupport::TempFolder folder;
  const auto path = folder / "autosave.sav";
  // The two contents differ in both letter and length, so a mixed, cut or overlong file equals
  // neither of them.
  const std::string first(4096, 'a');
  const std::string second(8192, 'b');
  std::atomic<int> failures{0};
  auto writer = [&](const std::string& content) {
    const auto bytes = BytesOf(content);
    for (int i = 0; i < 200; ++i) {
      try {
        FileSystem::WriteAllBytesAtomic(path, bytes);
      } catch (const std::exception&) {
        // An exception leaving a thread's function would end the whole program, so failures are
        // counted here and checked after the joins. The counter is atomic because both threads may
        // raise it at once.
        ++failures;
      }
    }
  };
  std::thread a(writer, first);
  std::thread b(writer, second);
  a.join();
  b.join();
  EXPECT_EQ(failures.load(), 0);
  const auto written = FileSystem::ReadAllBytes(path);
  // Which writer comes last is up to the scheduler, so either content is right as long as it is
  // whole.
  EXPECT_TRUE(written == BytesOf(first) || written == BytesOf(second));
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"autosave.sav"}) << "no temporary file is left";
}

TEST(FileSystemTest, OnlyTheWritersOwnTemporaryNamesCountAsLeftovers) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // A temporary name is a non-empty file name, a dot, digits, a dash, digits and then ".tmp" at
  // the very end. So "autosave.sav.4242-17.tmp" counts, while ".12-3.tmp" has no file name,
  // "a.sav.12-.tmp" lacks the second number and "a.sav.1x-3.tmp" has a letter in the first. A
  // player's own "notes.tmp" must not match, since matching files get deleted.
  const Case cases[] = {
      {"autosave.sav.4242-17.tmp", true},
      {"preferences.json.1-1.tmp", true},
      {"2024-03-05 14-07-09 v1-2-3.sav.99-3.tmp", true},
      {"autosave.sav.tmp", false},
      {"notes.tmp", false},
      {".12-3.tmp", false},
      {"a.sav.12-.tmp", false},
      {"a.sav.-3.tmp", false},
      {"a.sav.1x-3.tmp", false},
      {"a.sav.12-3.tmp.sav", false},
      {"2024-03-05 14-07-09 v1-2-3.sav", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileSystem::IsTemporaryFileName(c.name), c.temporary) << c.name;
}

TEST(FileSystemTest, LeftoverTemporaryFilesAreRemovedInEveryFolderAndNothingElse) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "Saves/old");
  for (const char* name : {"preferences.json.10-1.tmp", "Saves/autosave.sav.10-2.tmp", "Saves/old/backup.sav.11-1.tmp",
                           "preferences.json", "Saves/autosave.sav", "Saves/notes.tmp"})
    std::ofstream(folder / name) << "x";
  // A folder with a matching name must stay, because only files are removed.
  std::filesystem::create_directories(folder / "Saves/folder.sav.1-1.tmp");
  // The three are one file at the top, one in Saves and one in Saves/old, so the search goes down
  // through the folders.
  EXPECT_EQ(FileSystem::RemoveLeftoverTemporaryFiles(folder.Path()), 3);
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"Saves", "Saves/autosave.sav", "Saves/folder.sav.1-1.tmp",
                                                              "Saves/notes.tmp", "Saves/old", "preferences.json"}));
  // A missing folder counts as having nothing to remove and raises no error.
  EXPECT_EQ(FileSystem::RemoveLeftoverTemporaryFiles(folder / "missing"), 0);
}

TEST(FileSystemTest, ReadFirstBytesStopsAtTheLimitOrTheEnd) {
  testsupport::TempFolder folder;
  const auto path = folder / "file";
  FileSystem::WriteAllBytesAtomic(path, BytesOf("0123456789"));
  EXPECT_EQ(FileSystem::ReadFirstBytes(path, 4), BytesOf("0123"));
  // A limit of 100 on a ten-byte file gives the ten bytes, with no padding and no error.
  EXPECT_EQ(FileSystem::ReadFirstBytes(path, 100), BytesOf("0123456789"));
  EXPECT_TRUE(FileSystem::ReadFirstBytes(path, 0).empty());
  EXPECT_THROW(FileSystem::ReadFirstBytes(folder / "missing", 4), FileNotFoundException);
}

TEST(FileSystemTest, DamagedCopyKeepsTheNewestDamagedFile) {
  testsupport::TempFolder folder;
  const auto path = folder / "userData.dat";
  FileSystem::WriteAllBytesAtomic(path, BytesOf("first damage"));
  // The copy's name is the full file name with ".damaged" added, so the old extension stays
  // visible.
  EXPECT_EQ(FileSystem::KeepDamagedCopy(path), folder / "userData.dat.damaged");
  FileSystem::WriteAllBytesAtomic(path, BytesOf("second damage"));
  // The second call finds a copy already there and has to replace it.
  FileSystem::KeepDamagedCopy(path);
  EXPECT_EQ(FileSystem::ReadAllBytes(folder / "userData.dat.damaged"), BytesOf("second damage"));
  EXPECT_EQ(FileSystem::ReadAllBytes(path), BytesOf("second damage")) << "the file itself is left for its owner to replace";
  EXPECT_THROW(FileSystem::KeepDamagedCopy(folder / "missing"), IOException);
}

TEST(FileSystemTest, FolderLockAdmitsOneHolderAtATime) {
  testsupport::TempFolder folder;
  const auto user = folder / "user";
  auto first = FolderLock::TryAcquire(user);
  ASSERT_NE(first, nullptr) << "a missing folder is made and claimed";
  // The refusal holds even within one process, and it comes as a null pointer, not as an
  // exception.
  EXPECT_EQ(FolderLock::TryAcquire(user), nullptr) << "a second claim on the folder is refused";
  EXPECT_NE(FolderLock::TryAcquire(folder.Path()), nullptr) << "another folder is free";
  // Ownership of the lock is the claim itself: destroying the object releases the folder.
  first.reset();
  EXPECT_NE(FolderLock::TryAcquire(user), nullptr) << "the folder is free again once the holder lets go";
}

}  // namespace
}  // namespace platform
