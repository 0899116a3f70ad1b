#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/utilities/DateTime.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/cloud/AndroidPGSMeta.h"
#include "platform/gameservices/IGameServices.h"
#include "platform/reactive/ReactiveProperty.h"

namespace core {

// Signs the player in to the Android game services and keeps a copy of the autosave in their slot
// "PGSAutosave", never over a copy with a longer time played unless forced. The services answer on
// the frame loop; answers that come after the controller is gone are dropped.
class AndroidPlayGamesServicesController final : public std::enable_shared_from_this<AndroidPlayGamesServicesController> {
 public:
  static constexpr const char* PGSAutosave = "PGSAutosave";
  static constexpr TimeSpan cloudSavesInterval = TimeSpan(0, 0, 40);

  using LoadCallback = std::function<void(platform::SavedGameRequestStatus, std::shared_ptr<AndroidPGSMeta>)>;

  // The platform's installed services unless others are given.
  explicit AndroidPlayGamesServicesController(std::shared_ptr<platform::IGameServices> services = nullptr);

  // Sets the services up with saved games and makes them the social platform.
  void Initialize();

  // Nothing while a sign-in runs or when signed in.
  void SignIn(platform::SignInInteractivity mode);
  void OnAuthenticationCompleted(int result);
  // Only when signed in and no sign-in runs.
  void SignOut();

  // Copies the save's bytes to the slot (below).
  void CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime, bool ignoreInterval, bool forceOverride);
  // Signed out: AuthenticationError and nothing, at once. Else the slot's save, or the failing status
  // and nothing (an empty slot is success and nothing).
  void LoadAutosaveData(LoadCallback callback);

  const platform::ReactiveProperty<bool>& SignedIn() const { return signedIn; }
  const platform::ReactiveProperty<bool>& AnyAuthenticationCompleted() const { return anyAuthenticationCompleted; }
  bool IsSigningIn() const { return isSigningIn; }
  // The server time of the last copy that the services answered.
  DateTime LastCloudSave() const { return lastCloudSave; }

 private:
  void Commit(const std::shared_ptr<platform::ISavedGameClient>& client, const platform::SavedGameMetadata& opened,
              std::vector<std::uint8_t> data, TimeSpan totalPlaytime, DateTime serverTime, double monotonic);

  std::shared_ptr<platform::IGameServices> services;
  platform::ReactiveProperty<bool> anyAuthenticationCompleted{false};
  platform::ReactiveProperty<bool> signedIn{false};
  bool isSigningIn = false;
  std::shared_ptr<platform::ISavedGameClient> savedGameClient;
  DateTime lastCloudSave = DateTime(1945, 5, 9);
  // The engine's real time of the last copy; the interval is measured on it.
  std::optional<double> lastCloudSaveMonotonic;
};

}  // namespace core
