#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/foundation/utilities/DateTime.h"
#include "framework/services/cloud/ISocialController.h"
#include "framework/services/cloud/SaveMeta.h"
#include "platform/gameservices/IGameCentre.h"

namespace core {

// Signs the local player in to the iOS game centre and keeps a copy of the autosave there under
// "IOSAutosave"; conflicting versions are resolved in favour of the longest time played. A declined
// sign-in is remembered in the preference "GameCenterSignedIn", so that silent and once-only
// sign-ins do not ask again.
class IOSGameCenterController final : public ISocialController, public std::enable_shared_from_this<IOSGameCenterController> {
 public:
  static constexpr const char* GameCenter = "GameCenter:";
  static constexpr const char* IOSAutosave = "IOSAutosave";
  static constexpr const char* PrefsKey = "GameCenterSignedIn";
  static constexpr TimeSpan cloudSavesInterval = TimeSpan(0, 0, 40);

  // Loads the data of every conflicting version, then chooses the one with the longest time played
  // (the first among equals) and resolves the conflict with it.
  class ResolveConflicts final : public std::enable_shared_from_this<ResolveConflicts> {
   public:
    using Callback = std::function<void(std::shared_ptr<SaveMeta> chosen)>;

    ResolveConflicts(std::shared_ptr<platform::IGameCentre> centre, std::vector<platform::SavedGameMetadata> conflicts);

    // Nothing to resolve: the callback gets nothing at once.
    void Resolve(Callback callback);
    void OnLoaded(std::int32_t index, std::optional<std::vector<std::uint8_t>> bytes);

   private:
    std::shared_ptr<platform::IGameCentre> centre;
    std::vector<platform::SavedGameMetadata> conflicts;
    std::vector<std::shared_ptr<SaveMeta>> metas;
    std::int32_t loaded = 0;
    Callback callback;
  };

  // The platform's installed game centre unless another is given.
  explicit IOSGameCenterController(std::shared_ptr<platform::IGameCentre> centre = nullptr);

  const platform::ReactiveProperty<bool>& SignedIn() const override { return signedIn; }
  const platform::ReactiveProperty<bool>& AnyAuthenticationCompleted() const override { return anyAuthenticationCompleted; }
  bool CloudSavesInited() const override { return cloudSavesInited; }
  void Initialize() override {}
  void SignIn(SocialSignInInteractivity mode) override;
  void SignOut() override {}
  bool CloudSaveExists() const override { return cloudSaveExists; }
  // Never over a known copy with a longer time played, unless forced.
  void CreateAutosave(std::vector<std::uint8_t> data, TimeSpan totalPlaytime, bool ignoreInterval, bool forceOverride) override;
  void LoadAutosaveData(LoadCallback callback) override;
  std::string DevLogTitle() const override { return GameCenter; }

  // Registers the conflict and modification listeners; only when signed in.
  void InitCloudSaves();
  // The local player's name, for the developer log.
  std::string LogUser() const;
  void ModifiedCallback(const platform::SavedGameMetadata&) {}
  void ConflictCallback(const std::vector<platform::SavedGameMetadata>* savedGames);

  TimeSpan CloudSavePlaytime() const { return cloudSavePlaytime; }
  DateTime LastCloudSave() const { return lastCloudSave; }

 private:
  void Choose(const std::shared_ptr<SaveMeta>& chosen);

  std::shared_ptr<platform::IGameCentre> centre;
  platform::ReactiveProperty<bool> signedIn{false};
  platform::ReactiveProperty<bool> anyAuthenticationCompleted{false};
  bool cloudSavesInited = false;
  bool cloudSaveExists = false;
  TimeSpan cloudSavePlaytime;
  DateTime lastCloudSave = DateTime(1945, 5, 9);
  std::optional<double> lastCloudSaveMonotonic;
};

}  // namespace core
