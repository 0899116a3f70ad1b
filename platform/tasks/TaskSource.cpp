/*
 * Marks the task completed and takes its list away before running it, so a continuation may add
 * another, which then runs at once.
 */
#include "platform/tasks/TaskSource.h"

#include <utility>
#include <vector>

namespace platform {

void TaskSource::SetCompleted() const {
  if (state_->completed) return;
  state_->completed = true;
  std::vector<std::function<void()>> continuations;
  continuations.swap(state_->continuations);
  for (auto& continuation : continuations) continuation();
}

}  // namespace platform
