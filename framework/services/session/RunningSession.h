#pragma once

#include <functional>
#include <memory>

namespace core {

class SessionController;

// What the session states ask of the game above: the running game's session controller and whether
// the game cycle has a session active. The game's root installs both; without them there is no session.
class RunningSession {
 public:
  using ControllerSource = std::function<std::shared_ptr<SessionController>()>;
  using ActiveSource = std::function<bool()>;

  static void SetControllerSource(ControllerSource source);
  static void SetActiveSource(ActiveSource source);

  // Nothing outside a game.
  static std::shared_ptr<SessionController> Controller();
  static bool IsCycleActive();
};

}  // namespace core
