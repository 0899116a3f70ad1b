/*
 * Adds a click listener at start and removes it on destruction, finding the element to hide at
 * each click.
 */
#include "framework/ui/screens/HideInvoker.h"

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void HideInvoker::OnStarted() {
  const auto target = hideButton.Get();
  if (!target) return;
  const platform::ObjectHandle<HideInvoker> self(std::static_pointer_cast<HideInvoker>(shared_from_this()));
  listener = target->OnClick().AddListener([self] {
    const auto owner = self.Get();
    const auto object = owner ? owner->GetSceneObject() : nullptr;
    // The search is on this component's object, not the button's, so the button may sit elsewhere;
    // without an element the click does nothing.
    if (const auto element = object ? object->GetComponent<UIElement>() : nullptr) element->Hide(TransitionMode::OpenOrClose);
  });
  wiredButton = target;
}

void HideInvoker::OnDestroyed() {
  if (const auto target = wiredButton.Get()) target->OnClick().RemoveListener(listener);
}

}  // namespace core
