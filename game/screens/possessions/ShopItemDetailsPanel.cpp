/*
 * Shows one catalog item for sale and carries out its purchase. OnShow remembers the item and
 * fills the panel, and the buttons then act on that remembered item: closing goes straight to
 * RemoveCurrentItem, buying goes through Buy, which ends there too. The offering shop is looked up
 * separately for enabling the button and for the purchase, so no shop is stored.
 */
#include "game/screens/possessions/ShopItemDetailsPanel.h"

#include <string>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/shops/Shop.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/possessions/OfferingShop.h"
#include "game/spine/App.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

void ShopItemDetailsPanel::OnCreated() {
  core::UIElementOf<ItemInfo>::OnCreated();
  Prepare();
}

void ShopItemDetailsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  const platform::ObjectHandle<ShopItemDetailsPanel> self(std::dynamic_pointer_cast<ShopItemDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentItem();
  });
  buyListener.Set(buyButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->Buy();
  });
}

void ShopItemDetailsPanel::OnShow(std::shared_ptr<ItemInfo> shown) {
  Prepare();
  // Held weakly, so the panel does not keep the item alive and GetItem may return null later.
  item = shown;
  if (const auto image = icon.Get()) image->SetPicture(shown->Picture());
  if (const auto text = nameText.Get()) text->SetText(shown->Name());
  if (const auto text = descriptionText.Get()) text->SetText(shown->Description());
  const auto keys = App::Keys();
  // A price of 40 gives the buy word, the money glyph and 40, parted by spaces. Without
  // localization keys the word is empty and the label starts with a space.
  if (const auto text = buyText.Get())
    text->SetText((keys ? keys->Buy() : std::string()) + " " + std::string(core::Glyphs::Money) + " " + std::to_string(shown->ShopPrice()));
  const auto shop = OfferingShop::Of(*shown);
  // Decided at each showing; with no shop the button is disabled.
  if (const auto button = buyButton.Get()) button->SetInteractable(shop && shop->CanBeBought(*shown));
}

void ShopItemDetailsPanel::Buy() {
  // This strong pointer keeps the item alive through the purchase, even as it leaves the offer.
  const auto bought = GetItem();
  if (const auto shop = bought ? OfferingShop::Of(*bought) : nullptr) shop->TryBuyItemAndAddToInventory(bought);
  // Runs whether or not a purchase was made, so a press closes the panel either way.
  RemoveCurrentItem();
}

void ShopItemDetailsPanel::RemoveCurrentItem() {
  // Taken before the reset below, because the stack's entry is identified by this item together
  // with the notification type.
  const auto shown = GetItem();
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(shown, NotificationType::ShopItemDetails);
  item.reset();
}

void ShopItemDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("buyText", buyText);
  visitor.Required("closeButton", closeButton);
  visitor.Required("buyButton", buyButton);
}

void ShopItemDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<ItemInfo>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("buyText", buyText);
  visitor.Field("closeButton", closeButton);
  visitor.Field("buyButton", buyButton);
}

}  // namespace project
