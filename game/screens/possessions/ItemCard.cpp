/*
 * Fills a card from an item and, on a press of its button, puts that item on the notification
 * stack. The button is wired once, while the item changes with each showing, so the press asks the
 * card for its present item.
 */
#include "game/screens/possessions/ItemCard.h"

#include "game/events/items/ItemInfo.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

void ItemCard::OnCreated() {
  core::UIElementOf<Item>::OnCreated();
  Prepare();
}

void ItemCard::Prepare() {
  if (prepared) return;
  prepared = true;
  const platform::ObjectHandle<ItemCard> self(std::dynamic_pointer_cast<ItemCard>(shared_from_this()));
  detailsListener.Set(detailsButton.Get(), [self] {
    // A card that is gone, or hidden and so without an item, makes the press do nothing.
    const auto card = self.Get();
    const auto shown = card ? card->GetItem() : nullptr;
    const auto stack = NotificationsScreen::Get();
    if (shown && stack) stack->AddNotification(shown, NotificationType::ItemDetails);
  });
}

void ItemCard::OnShow(std::shared_ptr<Item> shown) {
  Prepare();
  // Kept as a weak reference: the card does not hold an item that the game has let go.
  item = shown;
  const auto info = shown->GetItemInfo();
  if (const auto image = icon.Get()) image->SetPicture(shown->Picture());
  // An item without info gets an empty name, which also clears the text of an item shown here
  // before.
  if (const auto text = nameText.Get()) text->SetText(info ? info->Name() : std::string());
  if (const auto text = descriptionText.Get()) text->SetText(shown->Description());
}

void ItemCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<Item>::OnHide(mode);
  item.reset();
}

void ItemCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("detailsButton", detailsButton);
}

void ItemCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Item>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("detailsButton", detailsButton);
}

}  // namespace project
