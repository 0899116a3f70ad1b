/*
 * Passes clicks upward and shows whatever state it is given. A click does not change the flag
 * here: SendClick hands the button to the handler above, which decides and calls SetSelected back.
 */
#include "framework/ui/selection/RadioButton.h"

#include "framework/ui/selection/IChildClickHandler.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace core {

void RadioButton::SetSelected(bool value) {
  if (value)
    TransitionHandler::Normal(transitionHandlers);
  else
    TransitionHandler::Disabled(transitionHandlers);
  selected = value;
}

void RadioButton::OnStarted() {
  const auto clickable = button.Get();
  if (!clickable) return;
  // Drops listeners that code added before the start; whoever needs another one must add it
  // afterwards.
  clickable->OnClick().RemoveAllListeners();
  const platform::ObjectHandle<RadioButton> self(std::static_pointer_cast<RadioButton>(shared_from_this()));
  clickable->OnClick().AddListener([self] {
    if (const auto live = self.Get()) live->SendClick();
  });
}

void RadioButton::SendClick() {
  const auto object = GetSceneObject();
  if (!object) return;
  const auto self = std::static_pointer_cast<RadioButton>(shared_from_this());
  // The search begins at the parent, so a handler on the button's own object is not asked.
  platform::ExecuteEvents::ExecuteHierarchy<IChildClickHandler<RadioButton>>(
      object->Parent(), [self](IChildClickHandler<RadioButton>& handler) { handler.OnChildClick(self); });
}

void RadioButton::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("button", button);
  TransitionHandler::VisitList(visitor, "transitionHandlers", transitionHandlers);
}

void RadioButton::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("button", button);
  visitor.Field("transitionHandlers", transitionHandlers);
  visitor.Field("selected", selected);
}

}  // namespace core
