#pragma once

#include <functional>

#include "framework/foundation/utilities/DateTime.h"

namespace core {

// Where timers read "now": the running game's time system installs its current date-time (the
// application's approximate server time) here, and removes it when the game ends.
class TimerClock {
 public:
  using Source = std::function<DateTime()>;

  static void SetSource(Source source);
  static bool HasSource();
  // Raises InvalidOperationException while no game runs: timers move only inside a game.
  static DateTime Now();
};

}  // namespace core
