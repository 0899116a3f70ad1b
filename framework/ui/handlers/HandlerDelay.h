#pragma once

#include <functional>

namespace core {

// The handlers' delay: the frame loop's task delay in scaled time, of the whole milliseconds in the
// seconds (truncated), tested once a frame. It belongs to nobody: what it calls holds weak handles.
// At once for 0 or less.
class HandlerDelay {
 public:
  static void After(float seconds, std::function<void()> action);
};

}  // namespace core
