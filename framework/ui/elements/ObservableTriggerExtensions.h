#pragma once

#include <memory>

#include "framework/ui/elements/ObservableUIElement.h"
#include "framework/ui/elements/UIElement.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace core {

// The lifetimes of what a showing element subscribes to. A subscription made in OnShow and bound with
// UntilPurge ends at the element's next Show or Hide (Show purges before it calls OnShow), or when the
// element's object is destroyed.
class ObservableTriggerExtensions {
 public:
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
