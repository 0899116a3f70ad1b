/*
 * Signs a player in against a local folder and hands out saved-game clients. Signing in sets the
 * flag that SavedGameClient and the clients' requests check, so its answer must arrive first.
 */
#include "platform/gameservices/LocalGameServices.h"

#include "platform/gameservices/LocalAnswers.h"
#include "platform/gameservices/LocalSavedGameClient.h"
#include "platform/gameservices/SignInResult.h"

namespace platform {

LocalGameServices::LocalGameServices(std::optional<std::filesystem::path> folder) {
  if (folder) folder_.emplace(std::move(*folder));
}

void LocalGameServices::Initialize(const GameServicesConfiguration& configuration) { configuration_ = configuration; }

void LocalGameServices::Authenticate(SignInInteractivity, std::function<void(int result)> callback) {
  ++requests_;
  std::weak_ptr<LocalGameServices> weak = weak_from_this();
  LocalAnswers::Post(settings_.answerDelayFrames, [weak, callback = std::move(callback)] {
    const auto services = weak.lock();
    int result = SignInResult::Failed;
    // Without a folder the result stays Failed whatever the settings say; with one, a failure also
    // ends an earlier sign-in.
    if (services && services->folder_) {
      result = services->settings_.signInResult;
      services->authenticated_ = result == SignInResult::Success;
    }
    if (callback) callback(result);
  });
}

void LocalGameServices::SignOut() { authenticated_ = false; }

std::shared_ptr<ISavedGameClient> LocalGameServices::SavedGameClient() {
  if (!authenticated_ || !configuration_.enableSavedGames) return nullptr;
  // The client holds the services weakly, so keeping it does not keep them alive.
  return std::make_shared<LocalSavedGameClient>(weak_from_this());
}

}  // namespace platform
