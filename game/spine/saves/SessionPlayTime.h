#pragma once

#include <functional>

#include "framework/foundation/utilities/TimeSpan.h"

namespace project {

// The running session's total time played, as saves record it. The session controller installs its
// own total here when it comes; until then, and outside a session, it is zero.
class SessionPlayTime {
 public:
  static core::TimeSpan TotalTimePlayed();
  // An empty source goes back to zero.
  static void SetSource(std::function<core::TimeSpan()> source);
};

}  // namespace project
