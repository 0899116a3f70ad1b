#pragma once

#include <filesystem>

#include "platform/engine/preferences/MemoryPreferencesStore.h"

namespace platform {

// Preferences kept in one JSON file, read when the store is made and replaced whole on Save.
// Layout: {"ints": {key: n}, "floats": {key: x}, "strings": {key: text}}.
class FilePreferencesStore final : public MemoryPreferencesStore {
 public:
  // The usual file name in the persistent data folder.
  static constexpr const char* FileName = "preferences.json";

  // A missing file gives empty preferences; an unreadable one too, with an error in the log (the next
  // Save replaces it).
  explicit FilePreferencesStore(std::filesystem::path path);

  // Writes atomically: a crash leaves the previous file or the new one. Raises IOException on failure.
  void Save() override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  void Load();

  std::filesystem::path path_;
};

}  // namespace platform
