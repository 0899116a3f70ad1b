#pragma once

#include "framework/foundation/utilities/DateTime.h"

namespace core {

// "Now" for what dates saves and cloud copies: the scene's server-time controller's approximate
// server time, or the UTC wall clock while there is none.
class ServerTime {
 public:
  static DateTime Now();
  static DateTime UtcNow();
};

}  // namespace core
