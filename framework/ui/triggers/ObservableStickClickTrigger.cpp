/*
 * Turns a press into a stream of clicks: OnPointerDown emits at once and arms the hold, then
 * OnFrameUpdate repeats on a timer until the release or a disable clears the flag.
 */
#include "framework/ui/triggers/ObservableStickClickTrigger.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace core {

platform::Observable<platform::Unit> ObservableStickClickTrigger::OnStickClickAsObservable() {
  if (!onStickClick) onStickClick = std::make_shared<platform::Subject<platform::Unit>>();
  return onStickClick->AsObservable();
}

void ObservableStickClickTrigger::OnPointerDown(platform::PointerEventData&) {
  if (!onStickClick) return;
  stick = true;
  currentInterval = maxInterval;
  timePassed = 0;
  stickClicksCount = 0;
  onStickClick->OnNext(platform::Unit{});
}

void ObservableStickClickTrigger::OnPointerUp(platform::PointerEventData&) { stick = false; }

void ObservableStickClickTrigger::OnFrameUpdate() {
  if (!stick) return;
  timePassed += platform::Engine::Current().Time().DeltaTime();
  if (timePassed <= currentInterval) return;
  // Time beyond the interval is dropped, so a long frame gives one repeat, not several.
  timePassed = 0;
  // Counted before the division, which therefore never divides by zero. With the defaults the wait
  // stays 0.3 until the 4th repeat makes it 1/4 = 0.25; from the 17th on, 1/17 is below 0.06 and
  // the bound holds.
  ++stickClicksCount;
  // The lower bound wins when a template swaps the two.
  currentInterval = std::max(minInterval, std::min(maxInterval, 1.0f / static_cast<float>(stickClicksCount)));
  if (onStickClick) onStickClick->OnNext(platform::Unit{});
}

void ObservableStickClickTrigger::OnDestroyed() {
  if (onStickClick) onStickClick->OnCompleted();
}

void ObservableStickClickTrigger::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("maxInterval", maxInterval);
  visitor.Field("minInterval", minInterval);
}

}  // namespace core
