#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/SavedGameMetadata.h"

namespace platform {

// A platform's game centre: the local player's sign-in and the saved games, which leaves conflicts
// between versions to the game. Every request answers later, on the frame loop, exactly once.
class IGameCentre {
 public:
  using ConflictListener = std::function<void(const std::vector<SavedGameMetadata>&)>;
  using ModificationListener = std::function<void(const SavedGameMetadata&)>;

  virtual ~IGameCentre() = default;

  virtual void AuthenticateLocalPlayer(std::function<void(bool authenticated)> callback) = 0;
  virtual bool IsLocalPlayerAuthenticated() const = 0;
  virtual std::string LocalPlayerName() const = 0;

  // Conflicts: the versions of one name that now disagree. Modifications: a version written elsewhere.
  virtual void SetSavedGameListeners(ConflictListener onConflict, ModificationListener onModified) = 0;
  // Stores the data under the name; nothing on failure.
  virtual void SaveGameData(std::vector<std::uint8_t> data, const std::string& name,
                            std::function<void(std::optional<SavedGameMetadata>)> callback) = 0;
  // Every stored version of every name; nothing on failure.
  virtual void FetchSavedGames(std::function<void(std::optional<std::vector<SavedGameMetadata>>)> callback) = 0;
  // The data of one version; nothing on failure.
  virtual void LoadData(const SavedGameMetadata& version,
                        std::function<void(std::optional<std::vector<std::uint8_t>>)> callback) = 0;
  // Replaces the conflicting versions by one holding the data.
  virtual void ResolveConflictingSavedGames(const std::vector<SavedGameMetadata>& conflicting, std::vector<std::uint8_t> data,
                                            std::function<void(bool resolved)> callback) = 0;
};

}  // namespace platform
