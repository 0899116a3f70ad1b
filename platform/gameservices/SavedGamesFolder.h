#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gameservices/SavedGameMetadata.h"
#include "platform/gameservices/SavedGameMetadataUpdate.h"

namespace platform {

// Saved games kept in a local folder, the way the platforms' services keep them: each name is a
// subfolder, each stored version of it one file holding its played time, description and data.
// Several versions under one name are a conflict, which the services resolve or hand to the game.
// Every file is written atomically; a file that cannot be read counts as absent. The object is only a
// handle on the folder: its operations change the files, not the handle.
class SavedGamesFolder {
 public:
  static constexpr const char* VersionExtension = ".version";

  explicit SavedGamesFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // Letters, digits, '-', '_' and '.', not starting with '.': a name never leaves the folder.
  static bool IsValidName(const std::string& name);

  // The readable versions under the name, oldest first; an invalid name holds none.
  std::vector<SavedGameMetadata> Versions(const std::string& name) const;
  // The readable versions of every name, by name, then oldest first.
  std::vector<SavedGameMetadata> AllVersions() const;
  // The stored data of a version; nothing when the version is gone or its file is damaged.
  std::optional<std::vector<std::uint8_t>> ReadData(const SavedGameMetadata& version) const;

  // Stores a new version under the name, then removes the versions (ids under that name) it replaces.
  // Raises ArgumentException for an invalid name, IOException when the file cannot be written.
  SavedGameMetadata Write(const std::string& name, const SavedGameMetadataUpdate& update, std::span<const std::uint8_t> data,
                          const std::vector<std::string>& replacedIds = {}) const;
  // Removes a stored version; a version that is already gone is no error.
  void Remove(const SavedGameMetadata& version) const;

 private:
  struct VersionFile {
    SavedGameMetadata metadata;
    std::vector<std::uint8_t> data;
  };

  std::filesystem::path VersionPath(const std::string& name, const std::string& id) const;
  static std::optional<VersionFile> ReadVersionFile(const std::filesystem::path& path, const std::string& name);

  std::filesystem::path root_;
};

}  // namespace platform
