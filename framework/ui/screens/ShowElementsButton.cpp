/*
 * Adds a click listener at start that asks the screen manager to show the configured type, and
 * removes it on destruction.
 */
#include "framework/ui/screens/ShowElementsButton.h"

#include "framework/ui/screens/UiManager.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void ShowElementsButton::OnStarted() {
  auto target = button.Get();
  // Reached whenever the reference finds nothing, whether or not it was filled in.
  if (!target) target = GetSceneObject()->GetComponent<platform::Button>();
  if (!target) return;
  const platform::ObjectHandle<ShowElementsButton> self(std::static_pointer_cast<ShowElementsButton>(shared_from_this()));
  listener = target->OnClick().AddListener([self] {
    const auto owner = self.Get();
    if (!owner) return;
    // The fields are read at the click, so later changes to them count. An unset context goes out
    // as the number 0.
    UiManager::Current().ShowUiElements(owner->elementType, UiContext(owner->context), TransitionMode::OpenOrClose);
  });
  wiredButton = target;
}

void ShowElementsButton::OnDestroyed() {
  if (const auto target = wiredButton.Get()) target->OnClick().RemoveListener(listener);
}

void ShowElementsButton::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("button", button);
  visitor.Field("elementType", elementType);
  visitor.Field("context", context);
}

}  // namespace core
