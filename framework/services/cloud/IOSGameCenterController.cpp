/*
 * Signs in the local player, then writes, loads and reconciles autosave copies in the iOS game
 * centre. SignIn has to succeed before InitCloudSaves takes effect, and CreateAutosave and
 * LoadAutosaveData do no work until it has. The conflict listener and a load that finds several
 * copies both go through ResolveConflicts. The play time it chooses becomes cloudSavePlaytime,
 * against which later writes are compared.
 */
#include "framework/services/cloud/IOSGameCenterController.h"

#include "framework/foundation/utilities/DateTimeText.h"
#include "framework/services/cloud/CloudSaveClock.h"
#include "framework/services/time/ServerTime.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/gameservices/GameServices.h"

namespace core {

IOSGameCenterController::IOSGameCenterController(std::shared_ptr<platform::IGameCentre> centre)
    : centre(centre ? std::move(centre) : platform::GameServices::CurrentGameCentre()) {}

void IOSGameCenterController::SignIn(SocialSignInInteractivity mode) {
  // With nothing stored the default 1 lets the first sign-in through in each mode. An unsuccessful
  // answer stores 0, after which only CanPromptAlways gets past this line, until a success stores
  // 1 again.
  const bool mayAsk = mode == SocialSignInInteractivity::CanPromptAlways || platform::Preferences::GetInt(PrefsKey, 1) == 1;
  if (signedIn.Value() || !mayAsk) {
    // No answer will come on this path, so the flag is raised here; otherwise a state waiting for
    // the first attempt would not complete.
    anyAuthenticationCompleted.SetValue(true);
    return;
  }
  std::weak_ptr<IOSGameCenterController> weak = weak_from_this();
  centre->AuthenticateLocalPlayer([weak](bool authenticated) {
    const auto controller = weak.lock();
    if (!controller) return;
    platform::Preferences::SetInt(PrefsKey, authenticated ? 1 : 0);
    platform::Preferences::Save();
    // Set before anyAuthenticationCompleted, so a state released by that flag already sees the
    // result.
    controller->signedIn.SetValue(authenticated);
    controller->anyAuthenticationCompleted.SetValue(true);
  });
}

void IOSGameCenterController::InitCloudSaves() {
  if (!signedIn.Value()) return;
  std::weak_ptr<IOSGameCenterController> weak = weak_from_this();
  centre->SetSavedGameListeners(
      [weak](const std::vector<platform::SavedGameMetadata>& savedGames) {
        if (const auto controller = weak.lock()) controller->ConflictCallback(&savedGames);
      },
      [weak](const platform::SavedGameMetadata& savedGame) {
        if (const auto controller = weak.lock()) controller->ModifiedCallback(savedGame);
      });
  cloudSavesInited = true;
}

std::string IOSGameCenterController::LogUser() const { return centre->LocalPlayerName(); }

void IOSGameCenterController::ConflictCallback(const std::vector<platform::SavedGameMetadata>* savedGames) {
  if (!savedGames) return;
  std::weak_ptr<IOSGameCenterController> weak = weak_from_this();
  // Nothing here owns the resolver; the callbacks it hands to the centre keep it alive until the
  // loads have answered.
  std::make_shared<ResolveConflicts>(centre, *savedGames)->Resolve([weak](std::shared_ptr<SaveMeta> chosen) {
    if (const auto controller = weak.lock(); controller && chosen) controller->cloudSavePlaytime = chosen->TotalTimePlayed();
  });
}

void IOSGameCenterController::CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime, bool ignoreInterval,
                                             bool forceOverride) {
  if (!signedIn.Value() || !cloudSavesInited) return;
  // A forced write lifts the play-time guard; it would otherwise never happen.
  if (totalPlaytime < cloudSavePlaytime && !forceOverride) return;
  const DateTime serverTime = ServerTime::Now();
  const double monotonic = CloudSaveClock::Monotonic();
  // forceOverride does not lift the interval, only ignoreInterval does. After a copy at 200.0 s,
  // one at 239.0 s is dropped and one at 240.0 s goes on.
  if (!ignoreInterval && lastCloudSaveMonotonic && monotonic - *lastCloudSaveMonotonic < cloudSavesInterval.TotalSeconds()) return;
  std::weak_ptr<IOSGameCenterController> weak = weak_from_this();
  centre->SaveGameData(std::move(data), IOSAutosave,
                       [weak, totalPlaytime, serverTime, monotonic](std::optional<platform::SavedGameMetadata> saved) {
                         const auto controller = weak.lock();
                         // A failed write records nothing, so the next call may try again at once,
                         // unlike on Android, where each answer to a commit starts the interval.
                         if (!controller || !saved) return;
                         // A forced write may lower this value. After a forced copy of 1 hour over
                         // one of 3 hours, an ordinary copy of 2 hours passes the guard again.
                         controller->cloudSavePlaytime = totalPlaytime;
                         controller->lastCloudSave = serverTime;
                         controller->lastCloudSaveMonotonic = monotonic;
                         controller->cloudSaveExists = true;
                       });
}

void IOSGameCenterController::Choose(const std::shared_ptr<SaveMeta>& chosen) {
  cloudSavePlaytime = chosen->TotalTimePlayed();
  cloudSaveExists = true;
}

void IOSGameCenterController::LoadAutosaveData(LoadCallback callback) {
  if (!signedIn.Value() || !cloudSavesInited) return callback(false, nullptr);
  std::weak_ptr<IOSGameCenterController> weak = weak_from_this();
  // The callbacks capture this copy instead of the controller, so a load still answers its caller
  // when the controller is gone.
  auto centre = this->centre;
  centre->FetchSavedGames([weak, centre, callback = std::move(callback)](std::optional<std::vector<platform::SavedGameMetadata>> all) {
    // Stays empty when the fetch fails, which gives the same answer as having no autosave.
    std::vector<platform::SavedGameMetadata> autosaves;
    if (all)
      for (const auto& savedGame : *all)
        if (savedGame.name == IOSAutosave) autosaves.push_back(savedGame);
    if (autosaves.empty()) return callback(false, nullptr);
    if (autosaves.size() == 1) {
      centre->LoadData(autosaves.front(), [weak, callback](std::optional<std::vector<std::uint8_t>> bytes) {
        if (!bytes || bytes->empty()) return callback(false, nullptr);
        // A lone damaged copy is still answered as found, with HasError set; only a choice among
        // several leaves damaged ones out.
        auto meta = std::make_shared<SaveMeta>(std::move(*bytes));
        if (const auto controller = weak.lock()) controller->cloudSaveExists = true;
        callback(true, meta);
      });
      return;
    }
    std::make_shared<ResolveConflicts>(centre, std::move(autosaves))->Resolve([weak, callback](std::shared_ptr<SaveMeta> chosen) {
      // A resolution that chose nothing found no save: it answers false, not true with nothing.
      if (!chosen) return callback(false, nullptr);
      if (const auto controller = weak.lock()) controller->Choose(chosen);
      callback(true, chosen);
    });
  });
}

IOSGameCenterController::ResolveConflicts::ResolveConflicts(std::shared_ptr<platform::IGameCentre> centre,
                                                            std::vector<platform::SavedGameMetadata> conflicts)
    : centre(std::move(centre)), conflicts(std::move(conflicts)) {}

void IOSGameCenterController::ResolveConflicts::Resolve(Callback resolved) {
  if (conflicts.empty()) {
    if (resolved) resolved(nullptr);
    return;
  }
  callback = std::move(resolved);
  // Slots and callback are ready before the first LoadData, so an answer given inside that call
  // finds them. One slot per version keeps the order of conflicts, whatever order the answers come
  // in.
  metas.assign(conflicts.size(), nullptr);
  auto self = shared_from_this();
  for (std::size_t i = 0; i < conflicts.size(); ++i)
    centre->LoadData(conflicts[i], [self, i](std::optional<std::vector<std::uint8_t>> bytes) {
      self->OnLoaded(static_cast<std::int32_t>(i), std::move(bytes));
    });
}

void IOSGameCenterController::ResolveConflicts::OnLoaded(std::int32_t index, std::optional<std::vector<std::uint8_t>> bytes) {
  // Failed loads count too, or a single one would leave the resolution waiting. With three
  // versions the first two answers return below and the third makes the choice.
  ++loaded;
  if (bytes && index >= 0 && static_cast<std::size_t>(index) < metas.size())
    metas[static_cast<std::size_t>(index)] = std::make_shared<SaveMeta>(std::move(*bytes));
  if (loaded < static_cast<std::int32_t>(conflicts.size())) return;
  std::shared_ptr<SaveMeta> chosen;
  // The comparison is strict: play times of 5, 8 and 8 hours choose the second version.
  for (const auto& meta : metas)
    // A damaged version is never chosen: resolving with it would replace a good copy by bytes no one can read.
    if (meta && !meta->HasError() && (!chosen || meta->TotalTimePlayed() > chosen->TotalTimePlayed())) chosen = meta;
  // With no readable version the centre is not asked to resolve anything, and the caller gets
  // null.
  if (!chosen) {
    if (callback) callback(nullptr);
    return;
  }
  const std::vector<std::uint8_t> data(chosen->Data().begin(), chosen->Data().end());
  auto done = callback;
  centre->ResolveConflictingSavedGames(conflicts, data, [done, chosen](bool) {
    if (done) done(chosen);
  });
}

}  // namespace core
