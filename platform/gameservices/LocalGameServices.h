#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/gameservices/IGameServices.h"
#include "platform/gameservices/LocalGameServicesSettings.h"
#include "platform/gameservices/SavedGamesFolder.h"

namespace platform {

// Game services over a local saved-games folder. Without a folder nobody can sign in: the desktop
// build uses it so, unless a setting names a folder. Answers follow Settings() at answer time.
class LocalGameServices final : public IGameServices, public std::enable_shared_from_this<LocalGameServices> {
 public:
  explicit LocalGameServices(std::optional<std::filesystem::path> folder = std::nullopt);

  void Initialize(const GameServicesConfiguration& configuration) override;
  void SetDebugLog(bool enabled) override { debugLog_ = enabled; }
  void Activate() override { activated_ = true; }
  void Authenticate(SignInInteractivity interactivity, std::function<void(int result)> callback) override;
  void SignOut() override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::shared_ptr<ISavedGameClient> SavedGameClient() override;

  LocalGameServicesSettings& Settings() { return settings_; }
  // Nothing without a folder.
  const std::optional<SavedGamesFolder>& Folder() const { return folder_; }
  bool SavedGamesEnabled() const { return configuration_.enableSavedGames; }
  bool IsActivated() const { return activated_; }
  bool IsDebugLogEnabled() const { return debugLog_; }
  // Requests that reached the services: sign-ins and saved-games requests.
  int RequestCount() const { return requests_; }
  void CountRequest() { ++requests_; }

 private:
  std::optional<SavedGamesFolder> folder_;
  LocalGameServicesSettings settings_;
  GameServicesConfiguration configuration_;
  bool debugLog_ = false;
  bool activated_ = false;
  bool authenticated_ = false;
  int requests_ = 0;
};

}  // namespace platform
