/*
 * Shows a caller's text and action buttons and takes the entry off the notification stack when a
 * button asks for it. OnShow copies each described action into an element owned by the panel and
 * passes the elements to the group as its items. Closing goes through the stack: Close only
 * removes the entry, and currentObj and shownActions are emptied in OnHide.
 */
#include "game/screens/buffs/FreeTextPanel.h"

#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

void FreeTextPanel::OnCreated() {
  core::UIElementOf<FreeTextObject>::OnCreated();
  Prepare();
}

void FreeTextPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  const platform::ObjectHandle<FreeTextPanel> self(std::dynamic_pointer_cast<FreeTextPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->Close(panel->CurrentObj());
  });
}

// The object is a parameter, not read from currentObj, because by the time an action has run the
// panel may already be showing another one.
void FreeTextPanel::Close(const std::shared_ptr<FreeTextObject>& shown) const {
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(shown, NotificationType::FreeText);
}

void FreeTextPanel::OnShow(std::shared_ptr<FreeTextObject> shown) {
  Prepare();
  // Being shown again without a hide in between is logged but not refused: the new object replaces
  // the old one.
  if (currentObj) platform::Log::Error("Something went wrong");
  currentObj = shown;
  if (const auto text = headerText.Get()) text->SetText(shown->header);
  if (const auto text = descriptionText.Get()) text->SetText(shown->description);

  const platform::ObjectHandle<FreeTextPanel> self(std::dynamic_pointer_cast<FreeTextPanel>(shared_from_this()));
  shownActions.clear();
  std::vector<core::UiContext> items;
  for (const ActionButtonCardElement& described : shown->actions) {
    // Works on a copy, so the closing wrapper stays out of the caller's object. Wrapping the
    // original would add another layer each time the same object was shown.
    auto element = std::make_shared<ActionButtonCardElement>(described);
    if (shown->isClosePanelOnAnyButtonClick)
      element->action = [self, action = described.action] {
        const auto panel = self.Get();
        // Copied before the action runs, since the action may change or reset currentObj. If a
        // button of A opens B, pressedFor is still A and only A's entry is removed.
        const auto pressedFor = panel ? panel->CurrentObj() : nullptr;
        if (action) action();
        if (panel) panel->Close(pressedFor);
      };
    shownActions.push_back(element);
    items.emplace_back(element);
  }
  if (const auto group = uiElementsGroup.Get()) group->Show(core::UiContext(std::move(items)), core::TransitionMode::OpenOrClose);
}

void FreeTextPanel::OnHide(core::TransitionMode mode) {
  core::UIElementOf<FreeTextObject>::OnHide(mode);
  // The group is told to hide while its elements still exist; shownActions, their owner on this
  // side, is cleared last.
  if (const auto group = uiElementsGroup.Get()) group->Hide(core::TransitionMode::OpenOrClose);
  currentObj.reset();
  shownActions.clear();
}

void FreeTextPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("headerText", headerText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("closeButton", closeButton);
  visitor.Required("uiElementsGroup", uiElementsGroup);
}

void FreeTextPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<FreeTextObject>::VisitJsonFields(visitor);
  visitor.Field("headerText", headerText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("closeButton", closeButton);
  visitor.Field("uiElementsGroup", uiElementsGroup);
}

}  // namespace project
