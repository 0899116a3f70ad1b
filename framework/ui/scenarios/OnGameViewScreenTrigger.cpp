/*
 * Tests for the game view on Enable, then on each update until it first holds; sub holds the wait.
 */
#include "framework/ui/scenarios/OnGameViewScreenTrigger.h"

#include "framework/ui/scenarios/GameScreens.h"
#include "platform/engine/Engine.h"

namespace core {

void OnGameViewScreenTrigger::Enable(const EntityPtr&) {
  // Enabling again drops the earlier wait, so two subscriptions can't both fire.
  Cancel();
  if (GameScreens::InGameView()) {
    InvokeOnTrigger();
    return;
  }
  const std::weak_ptr<OnGameViewScreenTrigger> weakSelf = std::static_pointer_cast<OnGameViewScreenTrigger>(shared_from_this());
  sub = platform::Engine::Current().EveryUpdate().Where([](const std::int64_t&) { return GameScreens::InGameView(); }).Take(1).Subscribe(
      [weakSelf](const std::int64_t&) {
        if (const auto trigger = weakSelf.lock()) {
          // Cleared before firing, so a handler that enables the trigger again keeps its new
          // subscription.
          trigger->sub.reset();
          trigger->InvokeOnTrigger();
        }
      });
}

void OnGameViewScreenTrigger::Cancel() {
  if (sub) sub->Dispose();
  sub.reset();
}

}  // namespace core
