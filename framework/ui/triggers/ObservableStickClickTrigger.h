#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace core {

// Press and hold: one event at the press, then one each time the held pointer has waited the
// interval, which shortens as 1/n after the n-th repeat, kept between the two bounds. The hold goes
// on while the pointer wanders off the object and ends at the release; nobody listening, no hold. The
// stream ends when the component is destroyed. Designer fields: "maxInterval" (0.3), "minInterval"
// (0.06).
class ObservableStickClickTrigger final : public platform::EngineComponent,
                                          public platform::JsonFields,
                                          public platform::IPointerDownHandler,
                                          public platform::IPointerUpHandler,
                                          public platform::IPointerExitHandler {
 public:
  ObservableStickClickTrigger() = default;
  // Settings only: the copy is not held and has its own stream.
  ObservableStickClickTrigger(const ObservableStickClickTrigger& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::IPointerDownHandler(other),
        platform::IPointerUpHandler(other), platform::IPointerExitHandler(other), maxInterval(other.maxInterval),
        minInterval(other.minInterval) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ObservableStickClickTrigger>(*this); }

  float maxInterval = 0.3f;
  float minInterval = 0.06f;

  platform::Observable<platform::Unit> OnStickClickAsObservable();
  bool IsHeld() const { return stick; }
  float CurrentInterval() const { return currentInterval; }

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData&) override {}

 protected:
  void OnFrameUpdate() override;
  void OnDisabled() override { stick = false; }
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<platform::Subject<platform::Unit>> onStickClick;
  float currentInterval = 0;
  float timePassed = 0;
  int stickClicksCount = 0;
  bool stick = false;
};

}  // namespace core
