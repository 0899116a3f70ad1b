#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/gameservices/IGameCentre.h"
#include "platform/gameservices/LocalGameServicesSettings.h"
#include "platform/gameservices/SavedGamesFolder.h"

namespace platform {

// A game centre over a local saved-games folder; without a folder nobody can sign in. Saving while
// a name is in conflict replaces only its newest version, so the conflict stays until it is resolved.
class LocalGameCentre final : public IGameCentre, public std::enable_shared_from_this<LocalGameCentre> {
 public:
  explicit LocalGameCentre(std::optional<std::filesystem::path> folder = std::nullopt);

  void AuthenticateLocalPlayer(std::function<void(bool authenticated)> callback) override;
  bool IsLocalPlayerAuthenticated() const override { return authenticated_; }
  std::string LocalPlayerName() const override { return authenticated_ ? "Local player" : ""; }
  void SetSavedGameListeners(ConflictListener onConflict, ModificationListener onModified) override;
  void SaveGameData(std::vector<std::uint8_t> data, const std::string& name,
                    std::function<void(std::optional<SavedGameMetadata>)> callback) override;
  void FetchSavedGames(std::function<void(std::optional<std::vector<SavedGameMetadata>>)> callback) override;
  void LoadData(const SavedGameMetadata& version, std::function<void(std::optional<std::vector<std::uint8_t>>)> callback) override;
  void ResolveConflictingSavedGames(const std::vector<SavedGameMetadata>& conflicting, std::vector<std::uint8_t> data,
                                    std::function<void(bool resolved)> callback) override;

  // What another device did: its versions of the name now conflict, or it changed one.
  void AnnounceConflicts(const std::string& name);
  void AnnounceModified(const SavedGameMetadata& version);

  LocalGameServicesSettings& Settings() { return settings_; }
  const std::optional<SavedGamesFolder>& Folder() const { return folder_; }
  int RequestCount() const { return requests_; }

 private:
  bool Usable() const { return authenticated_ && folder_.has_value(); }

  std::optional<SavedGamesFolder> folder_;
  LocalGameServicesSettings settings_;
  ConflictListener onConflict_;
  ModificationListener onModified_;
  bool authenticated_ = false;
  int requests_ = 0;
};

}  // namespace platform
