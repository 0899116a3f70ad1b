/*
 * Runs an action at once or hands it to the platform's task delay.
 */
#include "framework/ui/handlers/HandlerDelay.h"

#include "platform/tasks/Tasks.h"

namespace core {

void HandlerDelay::After(float seconds, std::function<void()> action) {
  // Truncation turns 0.0005 s into 0 ms, so that action runs before After returns.
  const int milliseconds = static_cast<int>(seconds * 1000);
  if (milliseconds <= 0) {
    action();
    return;
  }
  platform::Tasks::Delay(static_cast<float>(milliseconds) / 1000).OnCompleted(std::move(action));
}

}  // namespace core
