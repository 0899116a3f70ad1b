#pragma once

#include <memory>

#include "platform/tasks/Task.h"

namespace platform {

// The side that completes a task.
class TaskSource {
 public:
  TaskSource() : state_(std::make_shared<Task::State>()) {}

  Task GetTask() const { return Task(state_); }
  // Runs the continuations; later calls do nothing.
  void SetCompleted() const;

 private:
  std::shared_ptr<Task::State> state_;
};

}  // namespace platform
