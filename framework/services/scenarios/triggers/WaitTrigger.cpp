/*
 * Starts a timer of time seconds on Enable and invokes the trigger when it ends; Cancel stops the
 * timer and lets go of it.
 */
#include "framework/services/scenarios/triggers/WaitTrigger.h"

#include <fmt/format.h>

#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "platform/core/Log.h"

namespace core {

void WaitTrigger::Enable(const EntityPtr&) {
  const auto timeSystem = TimeSystemLookup::Get();
  if (!timeSystem) {
    // Without a running game nothing would ever end the wait.
    platform::Log::Error(fmt::format("WaitTrigger: no running game's time system, a wait of {} s never fires", time));
    return;
  }
  const std::weak_ptr<WaitTrigger> weakSelf = std::static_pointer_cast<WaitTrigger>(shared_from_this());
  simpleTimer = timeSystem->AddTimer(time, [weakSelf](const SimpleTimerPtr&) {
    if (const auto trigger = weakSelf.lock()) {
      // Dropped before the trigger is invoked, so a listener that enables it again keeps the new
      // timer.
      trigger->simpleTimer.reset();
      trigger->InvokeOnTrigger();
    }
  });
}

void WaitTrigger::Cancel() {
  if (simpleTimer) simpleTimer->Cancel();
  simpleTimer.reset();
}

}  // namespace core
