#pragma once

#include <functional>

#include "framework/foundation/utilities/DateTime.h"

namespace core {

// The application's approximate server time, the clock that dates saves and cloud copies. The
// application root installs its server-time controller here; until then it is the UTC wall clock.
class ServerTimeSource {
 public:
  static DateTime Now();
  // An empty source goes back to the wall clock.
  static void SetSource(std::function<DateTime()> source);
  static DateTime UtcNow();
};

}  // namespace core
