/*
 * Answers saved-game requests from the local services' folder. Each request first calls Reach,
 * which counts it and yields the services or nothing, then posts a step that checks the sign-in,
 * the forced status and what was passed in, in that order, before it touches the files. The
 * sign-in is tested twice because the player may sign out while the answer is pending. Opening
 * supplies the metadata whose name and id the commit and the read go by.
 */
#include "platform/gameservices/LocalSavedGameClient.h"

#include <algorithm>

#include "platform/gameservices/LocalAnswers.h"
#include "platform/gameservices/LocalGameServices.h"

namespace platform {

namespace {

// Playtime decides only when the times differ; a tie, or any other strategy, goes to the later
// version. With times 50, 80 and 80 for sequences 1, 2 and 3, version 3 wins.
bool Wins(const SavedGameMetadata& candidate, const SavedGameMetadata& best, ConflictResolutionStrategy strategy) {
  if (strategy == ConflictResolutionStrategy::UseLongestPlaytime && candidate.playedTimeTicks != best.playedTimeTicks)
    return candidate.playedTimeTicks > best.playedTimeTicks;
  return candidate.sequence > best.sequence;
}

}  // namespace

std::shared_ptr<LocalGameServices> LocalSavedGameClient::Reach() const {
  auto services = services_.lock();
  if (!services) return nullptr;
  // Counted before the checks, so refused requests count too; once the services are gone nothing
  // is counted.
  services->CountRequest();
  // The folder is set only at construction, so the posted steps may dereference it once this has
  // passed.
  if (!services->IsAuthenticated() || !services->SavedGamesEnabled() || !services->Folder()) return nullptr;
  return services;
}

int LocalSavedGameClient::DelayFrames() const {
  const auto services = services_.lock();
  return services ? services->Settings().answerDelayFrames : 1;
}

void LocalSavedGameClient::OpenWithAutomaticConflictResolution(const std::string& name, DataSource,
                                                                ConflictResolutionStrategy strategy, MetadataCallback callback) {
  auto services = Reach();
  // The shared pointer captured here keeps the services alive until the answer.
  LocalAnswers::Post(DelayFrames(), [services, name, strategy, callback = std::move(callback)] {
    SavedGameMetadata opened;
    opened.name = name;
    if (!services || !services->IsAuthenticated()) return callback(SavedGameRequestStatus::AuthenticationError, opened);
    if (services->Settings().openStatus != SavedGameRequestStatus::Success)
      return callback(services->Settings().openStatus, opened);
    if (!SavedGamesFolder::IsValidName(name)) return callback(SavedGameRequestStatus::BadInputError, opened);
    const SavedGamesFolder& folder = *services->Folder();
    const std::vector<SavedGameMetadata> versions = folder.Versions(name);
    if (!versions.empty()) {
      opened = versions.front();
      for (const auto& version : versions)
        if (Wins(version, opened, strategy)) opened = version;
      // Automatic resolution keeps the winner only.
      for (const auto& version : versions)
        if (version.id != opened.id) folder.Remove(version);
    }
    // The losing versions were removed above, even if the caller never commits.
    callback(SavedGameRequestStatus::Success, opened);
  });
}

void LocalSavedGameClient::CommitUpdate(const SavedGameMetadata& opened, const SavedGameMetadataUpdate& update,
                                        std::vector<std::uint8_t> data, MetadataCallback callback) {
  auto services = Reach();
  LocalAnswers::Post(DelayFrames(), [services, opened, update, data = std::move(data), callback = std::move(callback)] {
    if (!services || !services->IsAuthenticated()) return callback(SavedGameRequestStatus::AuthenticationError, opened);
    if (services->Settings().commitStatus != SavedGameRequestStatus::Success)
      return callback(services->Settings().commitStatus, opened);
    if (!SavedGamesFolder::IsValidName(opened.name)) return callback(SavedGameRequestStatus::BadInputError, opened);
    const SavedGamesFolder& folder = *services->Folder();
    std::vector<std::string> replaced;
    // Only the opened version is replaced. If 4 was opened and 5 appeared meanwhile, the commit
    // stores 6 and removes 4, so 5 and 6 conflict at the next open.
    if (opened.IsStored()) replaced.push_back(opened.id);
    try {
      callback(SavedGameRequestStatus::Success, folder.Write(opened.name, update, data, replaced));
    } catch (const std::exception&) {
      callback(SavedGameRequestStatus::InternalError, opened);
    }
  });
}

void LocalSavedGameClient::ReadBinaryData(const SavedGameMetadata& opened, DataCallback callback) {
  auto services = Reach();
  LocalAnswers::Post(DelayFrames(), [services, opened, callback = std::move(callback)] {
    const std::vector<std::uint8_t> none;
    if (!services || !services->IsAuthenticated()) return callback(SavedGameRequestStatus::AuthenticationError, none);
    if (services->Settings().readStatus != SavedGameRequestStatus::Success) return callback(services->Settings().readStatus, none);
    // A name without versions is no failure: it reads as empty data. An id whose file is gone or
    // damaged gives InternalError below.
    if (!opened.IsStored()) return callback(SavedGameRequestStatus::Success, none);
    auto data = services->Folder()->ReadData(opened);
    if (!data) return callback(SavedGameRequestStatus::InternalError, none);
    if (services->Settings().damageReadData) *data = LocalAnswers::Damaged(std::move(*data));
    callback(SavedGameRequestStatus::Success, *data);
  });
}

}  // namespace platform
