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

void TaskSource::SetCompleted() const {
  if (state_->completed) return;
  state_->completed = true;
  std::vector<std::function<void()>> continuations;
  continuations.swap(state_->continuations);
  for (auto& continuation : continuations) continuation();
}

}  // namespace platform
