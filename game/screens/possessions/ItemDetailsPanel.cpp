/*
 * Shows one item's details and offers closing, selling and opening its interactions. The panel
 * does not hide itself: closing and selling remove its entry from the notification stack, which
 * then hides the panel, and interactions are opened by adding an entry for the same item. The
 * buttons are wired once and act on the item set by the latest OnShow.
 */
#include "game/screens/possessions/ItemDetailsPanel.h"

#include <string>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemsManager.h"
#include "game/life/GameManagers.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/App.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

void ItemDetailsPanel::OnCreated() {
  core::UIElementOf<Item>::OnCreated();
  Prepare();
}

void ItemDetailsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  // The callbacks hold a handle and ask it for the panel at each press, so a press after the panel
  // is gone does nothing.
  const platform::ObjectHandle<ItemDetailsPanel> self(std::dynamic_pointer_cast<ItemDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentItem();
  });
  sellListener.Set(sellButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->Sell();
  });
  interactionsListener.Set(interactionsButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->OpenInteractions();
  });
}

void ItemDetailsPanel::OnShow(std::shared_ptr<Item> shown) {
  Prepare();
  item = shown;
  const auto info = shown->GetItemInfo();
  if (const auto image = icon.Get()) image->SetPicture(shown->Picture());
  if (const auto text = nameText.Get()) text->SetText(info ? info->Name() : std::string());
  if (const auto text = descriptionText.Get()) text->SetText(shown->Description());

  const auto keys = App::Keys();
  std::string label = keys ? keys->Sell() : std::string();
  // Info is tested first, so an item without it counts as not sellable and its price is never
  // read.
  const bool sellable = info && info->IsSellable();
  // For a label of "Sell" and a price of 40 the button reads "Sell", the money glyph and 40,
  // parted by spaces. An item that cannot be sold shows the bare word on a disabled button.
  if (sellable) label += " " + std::string(core::Glyphs::Money) + " " + std::to_string(info->SellPrice());
  if (const auto text = sellText.Get()) text->SetText(label);
  if (const auto button = sellButton.Get()) button->SetInteractable(sellable);

  const auto stack = NotificationsScreen::Get();
  // Offered only when the stack has a panel for interactions; otherwise the press would add an
  // entry that shows nothing.
  if (const auto button = interactionsButton.Get())
    button->GetSceneObject()->SetActive(stack && stack->PanelOf(NotificationType::Interaction) != nullptr);
}

// Selling is only queued here, as an event instance on the item's entity; this method does not
// itself take the item from the inventory or pay for it. The panel closes even when no sell event
// was found.
void ItemDetailsPanel::Sell() {
  const auto sold = GetItem();
  const auto catalog = GameManagers::Find<ItemsManager>();
  const auto event = catalog ? catalog->SellEvent() : nullptr;
  if (sold && event) event->CreateAndEnqueueInstance(sold->GetEntity(), nullptr, false);
  RemoveCurrentItem();
}

void ItemDetailsPanel::OpenInteractions() const {
  const auto shown = GetItem();
  const auto stack = NotificationsScreen::Get();
  // The details entry stays in the list beneath the new one, so this panel shows again with the
  // same item once the interactions entry is removed.
  if (shown && stack) stack->AddNotification(shown, NotificationType::Interaction);
}

// The entry is found by its type and by the item object itself, so another item's details, or this
// item's interactions, stay in the stack.
void ItemDetailsPanel::RemoveCurrentItem() {
  const auto shown = GetItem();
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(shown, NotificationType::ItemDetails);
  item.reset();
}

void ItemDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("sellText", sellText);
  visitor.Required("closeButton", closeButton);
  visitor.Required("sellButton", sellButton);
  visitor.Required("interactionsButton", interactionsButton);
}

void ItemDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Item>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("sellText", sellText);
  visitor.Field("closeButton", closeButton);
  visitor.Field("sellButton", sellButton);
  visitor.Field("interactionsButton", interactionsButton);
}

}  // namespace project
