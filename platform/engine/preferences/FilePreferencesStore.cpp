/*
 * Keeps the in-memory preferences and their file in step. Loading fills the base class's values
 * once, and after that each real change reaches OnChanged, which writes the whole file. The
 * unsaved flag ties this together: it is raised before a write, cleared by a successful one, and
 * makes Save write again after a failure.
 */
#include "platform/engine/preferences/FilePreferencesStore.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/preferences/PreferencesFile.h"

namespace platform {

FilePreferencesStore::FilePreferencesStore(std::filesystem::path path) : path_(std::move(path)) { Load(); }

void FilePreferencesStore::OnChanged() {
  unsaved_ = true;
  Write();
}

void FilePreferencesStore::Save() {
  if (unsaved_) Write();
  MemoryPreferencesStore::Save();
}

void FilePreferencesStore::Write() {
  const std::vector<std::uint8_t> bytes = PreferencesFile::Write(Values());
  try {
    FileSystem::WriteAllBytesAtomic(path_, bytes);
    unsaved_ = false;
  } catch (const std::exception& error) {
    // The values stay in memory and unsaved, so the next change or Save writes them again.
    Log::Error("The preferences could not be written to '" + path_.string() + "': " + error.what());
  }
}

void FilePreferencesStore::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(path_, ignored)) return;
  std::vector<std::uint8_t> bytes;
  bool readable = true;
  try {
    bytes = FileSystem::ReadAllBytes(path_);
  } catch (const std::exception& error) {
    readable = false;
    Log::Error("The preferences file '" + path_.string() + "' cannot be read, starting with empty preferences: " + error.what());
  }
  if (readable) {
    PreferencesFile::Result read = PreferencesFile::Read(bytes);
    // Goes around Put, so loading does not call OnChanged and write the file back.
    MutableValues() = std::move(read.values);
    for (const std::string& problem : read.problems) Log::Error("Preferences '" + path_.string() + "': " + problem);
    // Any problem, even one skipped value or an unknown section, goes on to the copy below, since
    // the next write would drop what was left out.
    if (read.problems.empty()) return;
  }
  try {
    const std::filesystem::path copy = FileSystem::KeepDamagedCopy(path_);
    Log::Warning("The damaged preferences file is kept as '" + copy.string() + "'");
  } catch (const std::exception& error) {
    Log::Error("The damaged preferences file could not be kept: " + std::string(error.what()));
  }
  // The next write puts a whole file in its place.
  unsaved_ = true;
}

}  // namespace platform
