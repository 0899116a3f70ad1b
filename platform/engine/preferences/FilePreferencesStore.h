#pragma once

#include <filesystem>

#include "platform/engine/preferences/MemoryPreferencesStore.h"

namespace platform {

// Preferences kept in one JSON file, read value by value when the store is made and replaced whole,
// atomically, at every change. Layout: {"ints": {key: n}, "floats": {key: x}, "strings": {key: text}}.
class FilePreferencesStore final : public MemoryPreferencesStore {
 public:
  // The usual file name in the persistent data folder.
  static constexpr const char* FileName = "preferences.json";

  // A missing file gives empty preferences. From a damaged one every readable value is kept; what is
  // left out is logged, and the file is kept beside as "preferences.json.damaged" before a new one
  // replaces it.
  explicit FilePreferencesStore(std::filesystem::path path);

  // Writes the values when some are not on disk yet. A failed write is logged and tried again at the
  // next change or Save; it never raises.
  void Save() override;

  const std::filesystem::path& Path() const { return path_; }
  // False once every value is on disk.
  bool HasUnsavedChanges() const { return unsaved_; }

 protected:
  void OnChanged() override;

 private:
  void Load();
  void Write();

  std::filesystem::path path_;
  bool unsaved_ = false;
};

}  // namespace platform
