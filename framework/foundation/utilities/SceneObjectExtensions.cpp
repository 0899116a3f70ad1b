/*
 * Delays actions through the engine's scheduler and switches canvas groups on and off. The Invoke
 * forms pass the scheduler a component along with the action, the Execute forms pass the action
 * alone. Each returns the scheduler's own handle, and nothing is stored here.
 */
#include "framework/foundation/utilities/SceneObjectExtensions.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace core {

platform::Disposable SceneObjectExtensions::InvokeAfterTime(const std::shared_ptr<platform::EngineComponent>& behaviour,
                                                            std::function<void()> action, float time) {
  // The scheduler takes the wait before the action, the reverse of this method's own parameter
  // order.
  return platform::Engine::Current().Scheduler().AfterSeconds(behaviour, time, std::move(action));
}

platform::Disposable SceneObjectExtensions::InvokeAfterFrames(
    const std::shared_ptr<platform::EngineComponent>& behaviour, std::function<void()> action, int frames) {
  return platform::Engine::Current().Scheduler().AfterFrames(behaviour, frames, std::move(action));
}

platform::Disposable SceneObjectExtensions::ExecuteAfterTime(std::function<void()> action, float delay) {
  return platform::Engine::Current().Scheduler().AfterSeconds(delay, std::move(action));
}

platform::Disposable SceneObjectExtensions::ExecuteAfterFrames(std::function<void()> action, int frames) {
  return platform::Engine::Current().Scheduler().AfterFrames(frames, std::move(action));
}

void SceneObjectExtensions::Show(platform::CanvasGroup& group) {
  group.alpha = 1;
  group.interactable = true;
  group.blocksRaycasts = true;
}

// Alpha alone would leave an unseen group still interactable and blocking pointer rays, so the
// three fields change together here and in Show.
void SceneObjectExtensions::Hide(platform::CanvasGroup& group) {
  group.alpha = 0;
  group.interactable = false;
  group.blocksRaycasts = false;
}

}  // namespace core
