#pragma once

#include <memory>

#include "framework/ui/input/IClickable.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/PointerEventData.h"

namespace core {

// The clicks of its object that were taps, not swipes: a release further from the press than the
// threshold (a share of the screen's shorter side) is dropped. The stream ends when the component is
// destroyed. Designer field: "threshold" (0.02).
class ObservablePointerClickWithinThresholdTrigger final : public platform::EngineComponent,
                                                          public platform::JsonFields,
                                                          public platform::IPointerClickHandler,
                                                          public IClickable {
 public:
  ObservablePointerClickWithinThresholdTrigger() = default;
  // Settings only: the copy's stream is its own.
  ObservablePointerClickWithinThresholdTrigger(const ObservablePointerClickWithinThresholdTrigger& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::IPointerClickHandler(other), IClickable(other),
        threshold(other.threshold) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<ObservablePointerClickWithinThresholdTrigger>(*this);
  }

  float Threshold() const { return threshold; }
  void SetThreshold(float value) { threshold = value; }

  platform::Observable<platform::PointerEventData> OnPointerClickWithinThresholdAsObservable();
  platform::Observable<platform::Unit> OnClick() override;
  void OnPointerClick(platform::PointerEventData& eventData) override;

 protected:
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("threshold", threshold); }

 private:
  float threshold = 0.02f;
  std::shared_ptr<platform::Subject<platform::PointerEventData>> onPointerClick;
};

}  // namespace core
