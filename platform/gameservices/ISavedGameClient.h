#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gameservices/ConflictResolutionStrategy.h"
#include "platform/gameservices/DataSource.h"
#include "platform/gameservices/SavedGameMetadata.h"
#include "platform/gameservices/SavedGameMetadataUpdate.h"
#include "platform/gameservices/SavedGameRequestStatus.h"

namespace platform {

// The saved games of a signed-in player. Every request answers later, on the frame loop, exactly once.
class ISavedGameClient {
 public:
  using MetadataCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using DataCallback = std::function<void(SavedGameRequestStatus, const std::vector<std::uint8_t>&)>;

  virtual ~ISavedGameClient() = default;

  // Opens the saved game of the name; several stored versions are resolved by the strategy first.
  // A name with no version yet opens as metadata without an id.
  virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                   ConflictResolutionStrategy strategy, MetadataCallback callback) = 0;
  // Replaces the opened version with the data and the updated metadata.
  virtual void CommitUpdate(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                            std::vector<std::uint8_t> data, MetadataCallback callback) = 0;
  // The data of the opened version; empty for a name that holds no version yet.
  virtual void ReadBinaryData(const SavedGameMetadata& opened, DataCallback callback) = 0;
};

}  // namespace platform
