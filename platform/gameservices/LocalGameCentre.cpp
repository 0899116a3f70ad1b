/*
 * Acts as a game centre on one machine: each request is counted, posted through LocalAnswers, and
 * judged against the sign-in state, the settings and the folder only when its answer is due. A
 * sign-in must therefore have been answered before a saved-game request is. The delay alone is
 * read when the request is made. Refusals and failed writes reach the caller as an empty optional
 * or false; conflicts go separately to a listener.
 */
#include "platform/gameservices/LocalGameCentre.h"

#include "platform/gameservices/LocalAnswers.h"
#include "platform/gameservices/SignInResult.h"

namespace platform {

LocalGameCentre::LocalGameCentre(std::optional<std::filesystem::path> folder) {
  if (folder) folder_.emplace(std::move(*folder));
}

void LocalGameCentre::AuthenticateLocalPlayer(std::function<void(bool authenticated)> callback) {
  ++requests_;
  // Held weakly, so a pending sign-in does not keep the centre alive; if it is gone by then, the
  // callback still runs and hears false.
  std::weak_ptr<LocalGameCentre> weak = weak_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [weak, callback = std::move(callback)] {
    const auto centre = weak.lock();
    const bool authenticated = centre && centre->folder_ && centre->settings_.signInResult == SignInResult::Success;
    // A failed attempt also clears an earlier successful sign-in.
    if (centre) centre->authenticated_ = authenticated;
    if (callback) callback(authenticated);
  });
}

void LocalGameCentre::SetSavedGameListeners(ConflictListener onConflict, ModificationListener onModified) {
  onConflict_ = std::move(onConflict);
  onModified_ = std::move(onModified);
}

void LocalGameCentre::SaveGameData(std::vector<std::uint8_t> data, const std::string& name,
                                   std::function<void(std::optional<SavedGameMetadata>)> callback) {
  ++requests_;
  // Unlike a sign-in, a saved-game request keeps the centre alive until it has answered.
  auto self = shared_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [self, data = std::move(data), name, callback = std::move(callback)] {
    if (!self->Usable() || !self->settings_.saveSucceeds || !SavedGamesFolder::IsValidName(name)) return callback(std::nullopt);
    const auto versions = self->folder_->Versions(name);
    std::vector<std::string> replaced;
    // Versions come oldest first, so back() is the newest. With 3 and 5 stored, the save becomes 6
    // and replaces 5, leaving 3 and 6 still in conflict.
    if (!versions.empty()) replaced.push_back(versions.back().id);
    std::optional<SavedGameMetadata> saved;
    try {
      saved = self->folder_->Write(name, {}, data, replaced);
    } catch (const std::exception&) {
      return callback(std::nullopt);
    }
    callback(saved);
    // The count is from before the write. The announcement is posted anew, so the listener hears
    // it after the save's own answer.
    if (versions.size() > 1) self->AnnounceConflicts(name);
  });
}

void LocalGameCentre::FetchSavedGames(std::function<void(std::optional<std::vector<SavedGameMetadata>>)> callback) {
  ++requests_;
  auto self = shared_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [self, callback = std::move(callback)] {
    if (!self->Usable() || !self->settings_.fetchSucceeds) return callback(std::nullopt);
    callback(self->folder_->AllVersions());
  });
}

void LocalGameCentre::LoadData(const SavedGameMetadata& version,
                               std::function<void(std::optional<std::vector<std::uint8_t>>)> callback) {
  ++requests_;
  auto self = shared_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [self, version, callback = std::move(callback)] {
    if (!self->Usable() || !self->settings_.loadSucceeds) return callback(std::nullopt);
    auto data = self->folder_->ReadData(version);
    if (data && self->settings_.damageReadData) *data = LocalAnswers::Damaged(std::move(*data));
    callback(std::move(data));
  });
}

void LocalGameCentre::ResolveConflictingSavedGames(const std::vector<SavedGameMetadata>& conflicting, std::vector<std::uint8_t> data,
                                                   std::function<void(bool resolved)> callback) {
  ++requests_;
  auto self = shared_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [self, conflicting, data = std::move(data), callback = std::move(callback)] {
    if (!self->Usable() || !self->settings_.resolveSucceeds || conflicting.empty()) return callback(false);
    std::vector<std::string> replaced;
    for (const auto& version : conflicting) {
      // Ids count only under their own name, so a list that mixes names is refused before anything
      // is written or removed.
      if (version.name != conflicting.front().name) return callback(false);
      replaced.push_back(version.id);
    }
    try {
      // Write stores the resolving data before it removes the conflicting versions; a failed write
      // leaves them all in place.
      self->folder_->Write(conflicting.front().name, {}, data, replaced);
    } catch (const std::exception&) {
      return callback(false);
    }
    callback(true);
  });
}

void LocalGameCentre::AnnounceConflicts(const std::string& name) {
  if (!folder_) return;
  auto versions = folder_->Versions(name);
  if (versions.size() < 2 || !onConflict_) return;
  std::weak_ptr<LocalGameCentre> weak = weak_from_this();
  // The versions are those found now; the listener is the one set when the announcement falls due.
  LocalAnswers::Post(settings_.answerDelayFrames, [weak, versions = std::move(versions)] {
    if (const auto centre = weak.lock(); centre && centre->onConflict_) centre->onConflict_(versions);
  });
}

void LocalGameCentre::AnnounceModified(const SavedGameMetadata& version) {
  std::weak_ptr<LocalGameCentre> weak = weak_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [weak, version] {
    if (const auto centre = weak.lock(); centre && centre->onModified_) centre->onModified_(version);
  });
}

}  // namespace platform
