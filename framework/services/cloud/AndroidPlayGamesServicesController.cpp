/*
 * Turns sign-in and autosave requests into calls on the platform's game services, which answer
 * through callbacks. A successful authentication fetches the saved-game client and raises
 * signedIn; copying and loading need both. A copy opens the slot, compares play times and then
 * goes through Commit, whose answer sets the start of the next interval. Callbacks that touch the
 * controller hold it weakly, while the open requests hold the client itself, so a sign-out does
 * not take it from under them.
 */
#include "framework/services/cloud/AndroidPlayGamesServicesController.h"

#include "framework/foundation/utilities/DateTimeText.h"
#include "framework/services/cloud/CloudSaveClock.h"
#include "framework/services/time/ServerTime.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/SignInResult.h"

namespace core {

using platform::SavedGameRequestStatus;

// Inside the initializer the name services means the parameter, which hides the member.
AndroidPlayGamesServicesController::AndroidPlayGamesServicesController(std::shared_ptr<platform::IGameServices> services)
    : services(services ? std::move(services) : platform::GameServices::Current()) {}

void AndroidPlayGamesServicesController::Initialize() {
  services->Initialize(platform::GameServicesConfiguration{.enableSavedGames = true});
  services->SetDebugLog(true);
  services->Activate();
}

void AndroidPlayGamesServicesController::SignIn(platform::SignInInteractivity mode) {
  if (isSigningIn || signedIn.Value()) return;
  // Set before the request, so that an answer given inside Authenticate clears it last and a
  // repeated call is turned away.
  isSigningIn = true;
  // The controller must be owned by a shared_ptr: otherwise this is empty, the answer is dropped
  // and isSigningIn stays true.
  std::weak_ptr<AndroidPlayGamesServicesController> weak = weak_from_this();
  services->Authenticate(mode, [weak](int result) {
    if (const auto controller = weak.lock()) controller->OnAuthenticationCompleted(result);
  });
}

void AndroidPlayGamesServicesController::OnAuthenticationCompleted(int result) {
  isSigningIn = false;
  if (result == platform::SignInResult::Success) {
    // Stored before signedIn is raised, so a subscriber that copies or loads at once finds the
    // client.
    savedGameClient = services->SavedGameClient();
    signedIn.SetValue(true);
  }
  // Raised after a failure too, and last, so whoever waits on it reads a settled signedIn.
  anyAuthenticationCompleted.SetValue(true);
}

void AndroidPlayGamesServicesController::SignOut() {
  if (isSigningIn || !signedIn.Value()) return;
  services->SignOut();
  savedGameClient.reset();
  signedIn.SetValue(false);
}

void AndroidPlayGamesServicesController::CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime, bool ignoreInterval,
                                                        bool forceOverride) {
  if (!signedIn.Value() || !savedGameClient) return;
  const DateTime serverTime = ServerTime::Now();
  const double monotonic = CloudSaveClock::Monotonic();
  // The first copy has no earlier time and passes. After a copy at 100.0 s, one at 130.0 s is
  // dropped and one at 140.0 s passes, as 40 is not less than 40.
  if (!ignoreInterval && lastCloudSaveMonotonic && monotonic - *lastCloudSaveMonotonic < cloudSavesInterval.TotalSeconds()) return;
  std::weak_ptr<AndroidPlayGamesServicesController> weak = weak_from_this();
  auto client = savedGameClient;
  client->OpenWithAutomaticConflictResolution(
      PGSAutosave, platform::DataSource::ReadCacheOrNetwork, platform::ConflictResolutionStrategy::UseLongestPlaytime,
      [weak, client, data = std::move(data), totalPlaytime, forceOverride, serverTime, monotonic](
          SavedGameRequestStatus status, const platform::SavedGameMetadata& opened) mutable {
        const auto controller = weak.lock();
        if (!controller || status != SavedGameRequestStatus::Success) return;
        // Equal play times are written. A refusal here never reaches Commit, so it does not start
        // a new interval.
        if (opened.playedTimeTicks > totalPlaytime.Ticks() && !forceOverride) return;
        controller->Commit(client, opened, std::move(data), totalPlaytime, serverTime, monotonic);
      });
}

void AndroidPlayGamesServicesController::Commit(const std::shared_ptr<platform::ISavedGameClient>& client,
                                                const platform::SavedGameMetadata& opened, std::vector<std::uint8_t> data,
                                                TimeSpan totalPlaytime, DateTime serverTime, double monotonic) {
  const platform::SavedGameMetadataUpdate update{totalPlaytime.Ticks(), DateTimeText::InvariantGeneral(serverTime)};
  std::weak_ptr<AndroidPlayGamesServicesController> weak = weak_from_this();
  client->CommitUpdate(opened, update, std::move(data), [weak, serverTime, monotonic](SavedGameRequestStatus, const platform::SavedGameMetadata&) {
    // Whatever the answer: a failed copy waits the interval too.
    if (const auto controller = weak.lock()) {
      controller->lastCloudSave = serverTime;
      // This is the time read when CreateAutosave was called, so the interval counts from the
      // request and not from its answer.
      controller->lastCloudSaveMonotonic = monotonic;
    }
  });
}

void AndroidPlayGamesServicesController::LoadAutosaveData(LoadCallback callback) {
  if (!signedIn.Value() || !savedGameClient) return callback(SavedGameRequestStatus::AuthenticationError, nullptr);
  auto client = savedGameClient;
  client->OpenWithAutomaticConflictResolution(
      PGSAutosave, platform::DataSource::ReadCacheOrNetwork, platform::ConflictResolutionStrategy::UseLongestPlaytime,
      [client, callback = std::move(callback)](SavedGameRequestStatus status, const platform::SavedGameMetadata& opened) {
        if (status != SavedGameRequestStatus::Success) return callback(status, nullptr);
        client->ReadBinaryData(opened, [callback](SavedGameRequestStatus readStatus, const std::vector<std::uint8_t>& data) {
          // Success does not promise a readable save: CloudSaveMeta catches damage in the bytes
          // and reports it through HasError.
          if (readStatus == SavedGameRequestStatus::Success && !data.empty())
            return callback(SavedGameRequestStatus::Success, std::make_shared<AndroidPGSMeta>(data));
          callback(readStatus, nullptr);
        });
      });
}

}  // namespace core
