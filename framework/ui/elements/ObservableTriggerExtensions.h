#pragma once

#include <memory>

#include "framework/ui/elements/ObservableUIElement.h"
#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/events/PointerEventData.h"

namespace core {

// The lifetimes of what a showing element subscribes to. A subscription made in OnShow and bound with
// UntilPurge ends at the element's next Show or Hide (Show purges before it calls OnShow), or when the
// element's object is destroyed. And the pointer triggers, attached to a component's object on demand.
class ObservableTriggerExtensions {
 public:
  // The taps of the object (a release within the threshold of the press), through its
  // ObservablePointerClickWithinThresholdTrigger; a threshold of 0 or less keeps the trigger's own. An
  // empty stream for no component or object.
  static platform::Observable<platform::PointerEventData> OnClickWithinThresholdAsObservable(platform::EngineComponent* component,
                                                                                             float threshold);
  // The press-and-hold repeats of the object (its ObservableStickClickTrigger); an empty stream for no
  // component or object.
  static platform::Observable<platform::Unit> OnStickClickAsObservable(platform::EngineComponent* component);
  template <class T>
  static std::shared_ptr<T> GetOrAddComponent(platform::SceneObject& object) {
    return object.GetOrAddComponent<T>();
  }

  // Attach the element's signal component now; an empty stream for no element.
  static platform::Observable<platform::Unit> OnPurgeAsObservable(UIElement* element) {
    if (!element) return platform::Observable<platform::Unit>::Empty();
    return element->ObservableUiElement().OnPurgeAsObservable();
  }
  static platform::Observable<platform::Unit> OnHideAsObservable(UIElement* element) {
    if (!element) return platform::Observable<platform::Unit>::Empty();
    return element->ObservableUiElement().OnHideAsObservable();
  }

  template <class T>
  static platform::Observable<T> UntilPurge(const platform::Observable<T>& stream, UIElement& element) {
    return stream.TakeUntil(OnPurgeAsObservable(&element));
  }
  template <class T>
  static platform::Observable<T> UntilHide(const platform::Observable<T>& stream, UIElement& element) {
    return stream.TakeUntil(OnHideAsObservable(&element));
  }
};

}  // namespace core
