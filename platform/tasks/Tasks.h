#pragma once

#include <memory>

#include "platform/engine/scenes/AsyncOperation.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskSource.h"

namespace platform {

// Ready-made tasks on the running engine's frame loop.
class Tasks {
 public:
  static Task Completed();
  // Completes in the frame count frames after this one; at once for 0 or less.
  static Task DelayFrames(int frames);
  // Completes in the first frame whose scaled time has reached now + seconds; at once for 0 or less.
  static Task Delay(float seconds);
  // Completes when the engine operation does.
  static Task FromOperation(const std::shared_ptr<AsyncOperation>& operation);
};

}  // namespace platform
