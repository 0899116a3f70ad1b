#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/gestures/PinchGesture.h"
#include "platform/ui/gestures/SwipeGesture.h"

namespace platform {

// The gestures the world camera follows: one-finger swipe start, swipe and end, pinch in (fingers
// closing), pinch out (opening), each pinch step and the pinch's end. The back end feeds it; while
// the component is disabled (restricted input) nothing is published.
class TouchGestures final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<TouchGestures>(); }

  static std::shared_ptr<TouchGestures> Current();

  Observable<SwipeGesture> OnSwipeStart() const { return swipeStart_.AsObservable(); }
  Observable<SwipeGesture> OnSwipe() const { return swipe_.AsObservable(); }
  Observable<SwipeGesture> OnSwipeEnd() const { return swipeEnd_.AsObservable(); }
  Observable<PinchGesture> OnPinchIn() const { return pinchIn_.AsObservable(); }
  Observable<PinchGesture> OnPinchOut() const { return pinchOut_.AsObservable(); }
  Observable<PinchGesture> OnPinch() const { return pinch_.AsObservable(); }
  Observable<Unit> OnPinchEnd() const { return pinchEnd_.AsObservable(); }

  // Whether a UI graphic is under the screen point (the camera leaves such gestures alone).
  static bool IsOverUi(Vector2 screenPosition);

  // Fed by the back end.
  void PublishSwipeStart(const SwipeGesture& gesture);
  void PublishSwipe(const SwipeGesture& gesture);
  void PublishSwipeEnd(const SwipeGesture& gesture);
  // A positive change of the fingers' distance is a pinch out, a negative one a pinch in.
  void PublishPinch(float distanceChange, Vector2 center);
  void PublishPinchEnd();

 protected:
  void VisitJsonFields(JsonFieldVisitor&) override {}

 private:
  bool Live() const { return IsActiveAndEnabled(); }

  Subject<SwipeGesture> swipeStart_;
  Subject<SwipeGesture> swipe_;
  Subject<SwipeGesture> swipeEnd_;
  Subject<PinchGesture> pinchIn_;
  Subject<PinchGesture> pinchOut_;
  Subject<PinchGesture> pinch_;
  Subject<Unit> pinchEnd_;
};

}  // namespace platform
