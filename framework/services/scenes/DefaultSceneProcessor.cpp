/*
 * Ends the loading hook after a fixed wait in frames and remembers it, so later calls return a
 * completed task until unloading is prepared.
 */
#include "framework/services/scenes/DefaultSceneProcessor.h"

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/tasks/TaskSource.h"
#include "platform/tasks/Tasks.h"

namespace core {

platform::Task DefaultSceneProcessor::ProceedSceneLoading() {
  if (sceneLoadingProcessed) return platform::Tasks::Completed();
  platform::TaskSource done;
  platform::ObjectHandle<DefaultSceneProcessor> self(std::static_pointer_cast<DefaultSceneProcessor>(weak_from_this().lock()));
  // The processor is looked up again after the wait: if it is gone the flag is skipped, but the
  // task still completes, so the state awaiting it is not left hanging.
  platform::Tasks::DelayFrames(SettlingFrames).OnCompleted([self, done] {
    if (const auto processor = self.Get()) processor->sceneLoadingProcessed = true;
    done.SetCompleted();
  });
  return done.GetTask();
}

platform::Task DefaultSceneProcessor::PrepareSceneUnloading() {
  sceneLoadingProcessed = false;
  return platform::Tasks::Completed();
}

}  // namespace core
