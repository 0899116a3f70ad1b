/*
 * Makes tasks by handing a TaskSource's completion to the engine's scheduler or to an operation
 * and returning the task that shares its state; Completed finishes its source on the spot.
 */
#include "platform/tasks/Tasks.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"

namespace platform {

Task Tasks::Completed() {
  TaskSource source;
  source.SetCompleted();
  return source.GetTask();
}

Task Tasks::DelayFrames(int frames) {
  TaskSource source;
  // The callback holds a copy of the source, which keeps the shared state alive after this
  // function returns.
  Engine::Current().Scheduler().AfterFrames(frames, [source] { source.SetCompleted(); });
  return source.GetTask();
}

Task Tasks::Delay(float seconds) {
  if (seconds <= 0) return Completed();
  TaskSource source;
  Engine::Current().Scheduler().AfterSeconds(seconds, [source] { source.SetCompleted(); });
  return source.GetTask();
}

Task Tasks::FromOperation(const std::shared_ptr<AsyncOperation>& operation) {
  if (!operation) throw ArgumentException("There is no operation to wait for");
  TaskSource source;
  operation->OnCompleted([source] { source.SetCompleted(); });
  return source.GetTask();
}

}  // namespace platform
