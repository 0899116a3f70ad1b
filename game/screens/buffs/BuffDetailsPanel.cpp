/*
 * Fills the scene objects from the buff passed to OnShow and leads both buttons back to the
 * notification stack. OnCreated and OnShow both go through Prepare, so the listeners are in place
 * whichever of them runs first. The buff is held weakly, so GetBuff gives null once nothing else
 * owns it, and RemoveCurse checks for that before it reads the buff. Either button ends in
 * RemoveCurrentBuff, which takes the entry off the stack and empties the pointer.
 */
#include "game/screens/buffs/BuffDetailsPanel.h"

#include <vector>

#include "framework/entities/references/RefInfo.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

void BuffDetailsPanel::OnCreated() {
  core::UIElementOf<Buff>::OnCreated();
  Prepare();
}

void BuffDetailsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  // The handlers keep a handle and resolve it at each press, so a press that finds no panel does
  // nothing.
  const platform::ObjectHandle<BuffDetailsPanel> self(std::dynamic_pointer_cast<BuffDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentBuff();
  });
  removeCurseListener.Set(removeCurseButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurse();
  });
}

void BuffDetailsPanel::OnShow(std::shared_ptr<Buff> shown) {
  Prepare();
  // This must come before the assignment below, because RemoveCurrentBuff picks the entry through
  // GetBuff. Holding A and shown B, it removes A's entry and then takes B; after the assignment it
  // would remove B's. The same buff, or one that has expired meanwhile, skips this.
  if (const auto held = GetBuff(); held && held != shown) {
    platform::Log::Error("Something went wrong");
    RemoveCurrentBuff();
  }
  buff = shown;
  if (const auto image = icon.Get()) image->SetPicture(shown->Picture());
  if (const auto text = nameText.Get()) text->SetText(shown->Name());
  if (const auto text = descriptionText.Get()) text->SetText(shown->Description());

  const bool curse = shown->IsCurse();
  if (const auto label = curseLabel.Get()) label->SetActive(curse);
  // A buff that is no curse leaves the event null, which both hides the remove button and makes it
  // unpressable.
  const auto event = curse ? shown->CurseRemoveGameEvent() : nullptr;
  if (const auto button = removeCurseButton.Get()) {
    // The two flags ask different questions: true decides whether the button is seen, false
    // whether it can be pressed, so it may be visible yet disabled.
    button->GetSceneObject()->SetActive(event && event->IsAcceptable(true));
    button->SetInteractable(event && event->IsAcceptable(false));
  }
}

void BuffDetailsPanel::RemoveCurse() {
  // The event is queued first because RemoveCurrentBuff forgets the buff it is about. A curse
  // without an event still closes the panel.
  if (const auto curse = GetBuff())
    if (const auto event = curse->CurseRemoveGameEvent())
      event->CreateAndEnqueueInstance(curse->GetEntity(), nullptr, false, {core::RefInfo{curse->GetEntity(), core::TypeAlias::Buff}});
  RemoveCurrentBuff();
}

void BuffDetailsPanel::RemoveCurrentBuff() {
  const auto shown = GetBuff();
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(shown, NotificationType::BuffDetails);
  buff.reset();
}

// The same six references appear here, in VisitJsonFields and in the copy constructor, so a new
// one needs an entry in each.
void BuffDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("closeButton", closeButton);
  visitor.Required("removeCurseButton", removeCurseButton);
  visitor.Required("curseLabel", curseLabel);
}

void BuffDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Buff>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("closeButton", closeButton);
  visitor.Field("removeCurseButton", removeCurseButton);
  visitor.Field("curseLabel", curseLabel);
}

}  // namespace project
