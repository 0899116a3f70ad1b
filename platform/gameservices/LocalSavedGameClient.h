#pragma once

#include <memory>

#include "platform/gameservices/ISavedGameClient.h"

namespace platform {

class LocalGameServices;

// The saved games of the local game services. A request that answers after the player signed out
// gets AuthenticationError.
class LocalSavedGameClient final : public ISavedGameClient {
 public:
  explicit LocalSavedGameClient(std::weak_ptr<LocalGameServices> services) : services_(std::move(services)) {}

  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source, ConflictResolutionStrategy strategy,
                                           MetadataCallback callback) override;
  void CommitUpdate(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update, std::vector<std::uint8_t> data,
                    MetadataCallback callback) override;
  void ReadBinaryData(const SavedGameMetadata& opened, DataCallback callback) override;

 private:
  // The services when still signed in with saved games, else nothing; counts the request.
  std::shared_ptr<LocalGameServices> Reach() const;
  int DelayFrames() const;

  std::weak_ptr<LocalGameServices> services_;
};

}  // namespace platform
