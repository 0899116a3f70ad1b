/*
 * Turns an element's show and hide calls into streams that other code can use to end its
 * subscriptions. UIElement calls OnShow and OnHide directly.
 */
#include "framework/ui/elements/ObservableUIElement.h"

namespace core {

platform::Observable<platform::Unit> ObservableUIElement::OnPurgeAsObservable() {
  if (!onPurge) onPurge = std::make_shared<platform::Subject<platform::Unit>>();
  return onPurge->AsObservable();
}

platform::Observable<platform::Unit> ObservableUIElement::OnHideAsObservable() {
  if (!onHide) onHide = std::make_shared<platform::Subject<platform::Unit>>();
  return onHide->AsObservable();
}

void ObservableUIElement::OnShow(UIElement&) {
  // The local copy keeps the subject alive while its listeners run.
  if (const auto purge = onPurge) purge->OnNext({});
}

void ObservableUIElement::OnHide(UIElement&) {
  // Purge goes first, so subscriptions bound to it end before hide listeners run.
  if (const auto purge = onPurge) purge->OnNext({});
  if (const auto hide = onHide) hide->OnNext({});
}

void ObservableUIElement::OnDestroyed() {
  if (const auto purge = onPurge) purge->OnCompleted();
  if (const auto hide = onHide) hide->OnCompleted();
}

}  // namespace core
