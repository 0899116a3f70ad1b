/*
 * Passes gestures on to the subjects that the world camera watches, checking before each one that
 * the component is active and enabled. Nothing is queued, so a gesture that arrives while it is
 * disabled is lost.
 */
#include "platform/ui/gestures/TouchGestures.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/events/EventSystem.h"

namespace platform {

std::shared_ptr<TouchGestures> TouchGestures::Current() {
  return Engine::Exists() ? Engine::Current().Scenes().FindFirstObjectOfType<TouchGestures>() : nullptr;
}

bool TouchGestures::IsOverUi(Vector2 screenPosition) { return EventSystem::IsPointerOverUi(screenPosition); }

void TouchGestures::PublishSwipeStart(const SwipeGesture& gesture) {
  if (Live()) swipeStart_.OnNext(gesture);
}

void TouchGestures::PublishSwipe(const SwipeGesture& gesture) {
  if (Live()) swipe_.OnNext(gesture);
}

void TouchGestures::PublishSwipeEnd(const SwipeGesture& gesture) {
  if (Live()) swipeEnd_.OnNext(gesture);
}

void TouchGestures::PublishPinch(float distanceChange, Vector2 center) {
  if (!Live() || distanceChange == 0) return;
  // The sign picks the subject and only the size travels on: -5 sends deltaPixels 5 to pinchIn_,
  // then the same gesture to pinch_.
  const PinchGesture gesture{std::abs(distanceChange), center, IsOverUi(center)};
  if (distanceChange < 0)
    pinchIn_.OnNext(gesture);
  else
    pinchOut_.OnNext(gesture);
  pinch_.OnNext(gesture);
}

void TouchGestures::PublishPinchEnd() {
  if (Live()) pinchEnd_.OnNext(Unit{});
}

}  // namespace platform
