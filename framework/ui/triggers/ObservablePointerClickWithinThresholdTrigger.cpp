/*
 * Filters pointer clicks by how far the pointer travelled since its press and passes the rest to a
 * subject that is made on the first request for the stream. OnClick is the same stream with the
 * event data stripped.
 */
#include "framework/ui/triggers/ObservablePointerClickWithinThresholdTrigger.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"

namespace core {

platform::Observable<platform::PointerEventData> ObservablePointerClickWithinThresholdTrigger::OnPointerClickWithinThresholdAsObservable() {
  if (!onPointerClick) onPointerClick = std::make_shared<platform::Subject<platform::PointerEventData>>();
  return onPointerClick->AsObservable();
}

platform::Observable<platform::Unit> ObservablePointerClickWithinThresholdTrigger::OnClick() {
  return OnPointerClickWithinThresholdAsObservable().Select([](const platform::PointerEventData&) { return platform::Unit{}; });
}

void ObservablePointerClickWithinThresholdTrigger::OnPointerClick(platform::PointerEventData& eventData) {
  if (!onPointerClick) return;
  const float x = eventData.position.x - eventData.pressPosition.x;
  const float y = eventData.position.y - eventData.pressPosition.y;
  // On a 1080 by 1920 screen the default 0.02 gives a limit of 0.02 * 1080 = 21.6; a travel of
  // exactly the limit still counts as a click.
  const float limit = threshold * static_cast<float>(std::min(platform::Screen::Width(), platform::Screen::Height()));
  if (std::sqrt(x * x + y * y) > limit) return;
  onPointerClick->OnNext(eventData);
}

void ObservablePointerClickWithinThresholdTrigger::OnDestroyed() {
  if (onPointerClick) onPointerClick->OnCompleted();
}

}  // namespace core
