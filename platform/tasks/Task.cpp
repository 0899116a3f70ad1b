/*
 * Queues a continuation until its task completes, or runs it at once if it already has; an empty
 * one is ignored.
 */
#include "platform/tasks/Task.h"

#include <utility>

namespace platform {

void Task::OnCompleted(std::function<void()> continuation) const {
  if (!continuation) return;
  if (state_->completed) {
    continuation();
    return;
  }
  state_->continuations.push_back(std::move(continuation));
}

}  // namespace platform
