#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Work that ends in a later frame, awaited by a callback instead of a thread or a coroutine.
// Continuations run in the order they were given when the task completes; given to a completed task,
// a continuation runs at once. A task cannot be cancelled: whoever waits and stops caring ignores it,
// so continuations capture weak handles to what may be gone by then. Continuations are held until
// the task completes.
class Task {
 public:
  bool IsCompleted() const { return state_->completed; }
  void OnCompleted(std::function<void()> continuation) const;

 private:
  friend class TaskSource;

  struct State {
    bool completed = false;
    std::vector<std::function<void()>> continuations;
  };

  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace platform
