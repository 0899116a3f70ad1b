/*
 * Keeps one flag, its look and a stream of its flips together. Selected wraps the button's click
 * event in an observable that adds its listener on subscription and removes it on disposal, and
 * each click goes through SetSelected before the new value is emitted. A direct SetSelected call
 * changes flag and look but emits nothing.
 */
#include "framework/ui/selection/OnOffButton.h"

#include "platform/reactive/Disposables.h"

namespace core {

void OnOffButton::SetSelected(bool value) {
  selected = value;
  if (value)
    TransitionHandler::Normal(transitionHandlers);
  else
    TransitionHandler::Disabled(transitionHandlers);
}

std::shared_ptr<platform::ReadOnlyReactiveProperty<bool>> OnOffButton::Selected() {
  const platform::ObjectHandle<OnOffButton> self(std::static_pointer_cast<OnOffButton>(shared_from_this()));
  const platform::ObjectHandle<platform::Button> clickable(button.Get());
  const auto flips = platform::Observable<bool>::Create([self, clickable](const std::shared_ptr<platform::IObserver<bool>>& observer) {
    const auto target = clickable.Get();
    if (!target) return platform::Disposables::Empty();
    const std::weak_ptr<platform::IObserver<bool>> weakObserver = observer;
    const auto id = target->OnClick().AddListener([self, weakObserver] {
      const auto live = self.Get();
      const auto listener = weakObserver.lock();
      // A click that comes after the switch or the observer is gone changes nothing.
      if (!live || !listener) return;
      // With two live properties one click takes the flag from false to true and back, and they
      // receive different values.
      live->SetSelected(!live->selected);
      listener->OnNext(live->selected);
    });
    // The listener holds the observer weakly; the subscription keeps it for as long as it lasts.
    return platform::Disposables::Create([clickable, id, observer] {
      // The button may be destroyed before the subscription, and then no listener is left to
      // remove.
      if (const auto live = clickable.Get()) live->OnClick().RemoveListener(id);
    });
  });
  return std::make_shared<platform::ReadOnlyReactiveProperty<bool>>(selected, flips);
}

void OnOffButton::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("button", button);
  TransitionHandler::VisitList(visitor, "transitionHandlers", transitionHandlers);
}

void OnOffButton::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("button", button);
  visitor.Field("selected", selected);
  visitor.Field("transitionHandlers", transitionHandlers);
}

}  // namespace core
