/*
 * Fills a card from the character in its context and, on a press, puts that character's details on
 * the notification stack. A show stores the character weakly and sets the button listener, and a
 * hide clears the listener, so the two must stay paired. The stack is looked up at the press, and
 * the adding is left to CharacterNotifications, which also watches for the character's death.
 */
#include "game/screens/relations/NpcCard.h"

#include "framework/ui/screens/UiManager.h"
#include "game/life/relations/Relation.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/relations/CharacterNotifications.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

void NpcCard::OnShow(const core::UiContext& context, core::TransitionMode) {
  const auto character = context.As<Npc>();
  npc = character;
  // A context without an Npc blanks the picture and both texts, so a reused card keeps nothing of
  // the character it showed before.
  if (const auto image = avatar.Get()) image->SetPicture(character ? character->Avatar() : nullptr);
  if (const auto label = NameAgeText.Get()) label->SetText(character ? character->FullName() : std::string());
  const auto relation = character ? character->GetRelation() : nullptr;
  // The relation's name depends on the character's gender, so the relation alone is not enough to
  // label the card.
  if (const auto label = RelationText.Get()) label->SetText(relation ? relation->Name(character->GetGender()) : std::string());
  // Set at each show: pooled cards are made inactive, before any hook of their creation could run.
  const platform::ObjectHandle<NpcCard> self(std::dynamic_pointer_cast<NpcCard>(shared_from_this()));
  detailsListener.Set(detailsButton.Get(), [self] {
    if (const auto card = self.Get()) card->OpenDetails();
  });
}

void NpcCard::OpenDetails() const {
  const auto character = npc.lock();
  const auto manager = core::UiManager::Instance();
  // The stack of the running session: the one showing.
  const auto stack =
      manager ? std::dynamic_pointer_cast<NotificationsScreen>(manager->GetActiveUiElement(core::UiElementType::Notifications)) : nullptr;
  // A press does nothing once the character is gone or while no notifications element is active.
  if (character && stack) CharacterNotifications::Add(*stack, character, NotificationType::NpcDetails);
}

void NpcCard::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  // Only the listener is dropped; the weak pointer stays, so GetNpc can still answer after a hide.
  detailsListener.Clear();
}

void NpcCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("avatar", avatar);
  visitor.Field("NameAgeText", NameAgeText);
  visitor.Field("RelationText", RelationText);
  visitor.Field("detailsButton", detailsButton);
}

void NpcCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("avatar", avatar);
  visitor.Required("NameAgeText", NameAgeText);
  visitor.Required("RelationText", RelationText);
  visitor.Required("detailsButton", detailsButton);
}

}  // namespace project
