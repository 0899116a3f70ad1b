#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/messages/Changed.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/session/SessionState.h"
#include "platform/reactive/Observable.h"

namespace core {

class Component;
class LockComponent;
class SessionStateComponent;

// The running game's session: the main controller of the session entity. A new game gets a session id
// and count 1, a load counts one more session; both make the companion entities the blueprint lists
// (a load only those of GameTemp, the others were saved) and report the session count to analytics.
class SessionController final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SessionController;
  // The analytics dimension stands for this many sessions or more.
  static constexpr int MaxReportedSessions = 20;

  SessionController() = default;
  explicit SessionController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const EntityPtr& entity) override;
  // The main controller's initialization, then Initialized of this controller.
  void Initialize() override;

  int SessionsCount() const;
  const std::string& SessionId() const;
  bool IsLocked() const;
  SessionState GetSessionState() const;
  // Publishes the component's change when the value differs.
  void SetSessionState(SessionState sessionState);
  TimeSpan TotalTimePlayed() const;
  // The game's gameplay settings, from the session's blueprint; the game reads its age windows
  // through them. Nothing when the blueprint has none.
  const std::shared_ptr<Component>& GameplaySettings() const { return gameplaySettings; }
  // The component's changes that hold the state; with notifyCurrent first the current one when it does.
  platform::Observable<Changed<SessionStateComponent>> OnSessionState(SessionState sessionState, bool notifyCurrent);

 protected:
  void OnAfterCreated() override;
  void OnAfterLoaded() override;
  void FinishInitialization() override;

 private:
  void CreateCompanions(bool onlyTemporary);

  std::shared_ptr<SessionStateComponent> sessionStateComponent;
  std::shared_ptr<Component> gameplaySettings;
  std::shared_ptr<LockComponent> lockComponent;
};

}  // namespace core
