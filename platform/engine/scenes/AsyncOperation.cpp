/*
 * Holds callbacks until the operation ends, then runs them once; done_ is set first, so a callback
 * added by another callback runs at once.
 */
#include "platform/engine/scenes/AsyncOperation.h"

#include <utility>

namespace platform {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (done_) {
    callback();
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(callbacks_);
  for (auto& callback : callbacks) callback();
}

}  // namespace platform
