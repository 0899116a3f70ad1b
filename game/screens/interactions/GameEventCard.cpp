/*
 * Shows one offer as a card and starts its event on a press. OnShow keeps the offer weakly, fills
 * the caption, decides whether the button can be pressed and sets its action; the press runs
 * Select, which reports the interaction and then queues the event. OnHide takes the action off
 * again, so each show has to set it anew.
 */
#include "game/screens/interactions/GameEventCard.h"

#include "game/events/restrictions/RestrictionsPack.h"
#include "game/screens/interactions/InteractionEvent.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

// "Walk" with the price "$5" gives two lines, "Walk" and "$5"; an empty price adds no line break.
std::string GameEventCard::Caption(const std::string& name, const std::string& price) {
  return price.empty() ? name : name + "\n" + price;
}

void GameEventCard::OnShow(std::shared_ptr<GameEventAndTargetInfo> shown) {
  info = shown;
  const auto event = shown->gameEvent.lock();
  const auto* restrictions = event ? event->Restrictions() : nullptr;
  if (const auto label = nameText.Get())
    label->SetText(event ? Caption(event->Name(), restrictions ? restrictions->PriceText() : std::string()) : std::string());
  const auto button = selectGEButton.Get();
  if (!button) return;
  const auto target = shown->target.lock();
  // The panel lists events with this flag true and the card asks with false, so an event can have
  // a card whose button is off.
  button->SetInteractable(event && !shown->LostTarget() && event->IsAcceptable(target.get(), false));
  // Set at each show: pooled cards are made inactive, before any hook of their creation could run.
  const platform::ObjectHandle<GameEventCard> self(std::dynamic_pointer_cast<GameEventCard>(shared_from_this()));
  listener.Set(button, [self] {
    if (const auto card = self.Get()) card->Select();
  });
}

void GameEventCard::Select() const {
  const auto shown = info.lock();
  const auto event = shown ? shown->gameEvent.lock() : nullptr;
  // Checked again at the press, because the offer, its event or its target may have gone since
  // OnShow set the button.
  if (!event || shown->LostTarget()) return;
  // Copied first: queuing shows the event at once, which hides the panel and with it this card.
  const GameEventAndTargetInfo offer = *shown;
  InteractionEvent(offer).AutoLog();
  event->CreateAndEnqueueInstance(offer.target.lock(), nullptr, false, {});
}

void GameEventCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<GameEventAndTargetInfo>::OnHide(mode);
  listener.Clear();
}

void GameEventCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<GameEventAndTargetInfo>::VisitJsonFields(visitor);
  visitor.Field("nameText", nameText);
  visitor.Field("gameEventIcon", gameEventIcon);
  visitor.Field("selectGEButton", selectGEButton);
}

void GameEventCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("nameText", nameText);
  visitor.Optional("gameEventIcon", gameEventIcon);
  visitor.Required("selectGEButton", selectGEButton);
}

}  // namespace project
