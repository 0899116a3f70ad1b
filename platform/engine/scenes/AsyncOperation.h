#pragma once

#include <functional>
#include <vector>

namespace platform {

// An engine operation that ends in a later frame, such as loading a scene. Callbacks run when it
// ends, in the order they were given; given after the end, a callback runs at once.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  void OnCompleted(std::function<void()> callback);

  // Called by the engine part that runs the operation.
  void Complete();

 private:
  bool done_ = false;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace platform
