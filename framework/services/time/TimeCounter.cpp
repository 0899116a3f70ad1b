/*
 * Passes each frame's delta to the attached time system while that still exists.
 */
#include "framework/services/time/TimeCounter.h"

#include "framework/services/time/TimeSystem.h"

namespace core {

void TimeCounter::OnFrameUpdate() {
  if (const auto system = timeSystem.lock()) system->IncreaseTime(platform::Engine::Current().Time().DeltaTime());
}

}  // namespace core
