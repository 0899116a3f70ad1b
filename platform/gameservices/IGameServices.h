#pragma once

#include <functional>
#include <memory>

#include "platform/gameservices/GameServicesConfiguration.h"
#include "platform/gameservices/ISavedGameClient.h"
#include "platform/gameservices/SignInInteractivity.h"

namespace platform {

// A platform's game services: the player's sign-in and, while signed in, the saved games.
class IGameServices {
 public:
  virtual ~IGameServices() = default;

  virtual void Initialize(const GameServicesConfiguration& configuration) = 0;
  virtual void SetDebugLog(bool enabled) = 0;
  // Makes these services the application's social platform.
  virtual void Activate() = 0;

  // Answers once, later, with a sign-in result (SignInResult::Success or a failure).
  virtual void Authenticate(SignInInteractivity interactivity, std::function<void(int result)> callback) = 0;
  virtual void SignOut() = 0;
  virtual bool IsAuthenticated() const = 0;
  // Nothing while signed out.
  virtual std::shared_ptr<ISavedGameClient> SavedGameClient() = 0;
};

}  // namespace platform
