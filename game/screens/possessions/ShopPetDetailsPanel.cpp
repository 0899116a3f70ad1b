/*
 * Shows one pet on offer and turns the two buttons into a purchase or a plain close. A show stores
 * the pet weakly, writes its texts and asks the offering shop whether it can be bought; a later
 * press reads the stored pet back through GetPet. Buying ends in the same removal as closing, so
 * the pet must stay stored until its entry has been taken off the stack.
 */
#include "game/screens/possessions/ShopPetDetailsPanel.h"

#include <string>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/shops/Shop.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/possessions/OfferingShop.h"
#include "game/spine/App.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

void ShopPetDetailsPanel::OnCreated() {
  core::UIElementOf<Pet>::OnCreated();
  Prepare();
}

void ShopPetDetailsPanel::Prepare() {
  // Called from both OnCreated and OnShow, whichever comes first; the flag keeps the listeners
  // from being set twice.
  if (prepared) return;
  prepared = true;
  // The listeners are members of the panel, so they capture a handle and look the panel up at each
  // press; a shared pointer stored there could keep the panel alive through itself.
  const platform::ObjectHandle<ShopPetDetailsPanel> self(std::dynamic_pointer_cast<ShopPetDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveCurrentPet();
  });
  buyListener.Set(buyButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->Buy();
  });
}

void ShopPetDetailsPanel::OnShow(std::shared_ptr<Pet> shown) {
  Prepare();
  pet = shown;
  const auto keys = App::Keys();
  const std::string money(core::Glyphs::Money);
  if (const auto image = icon.Get()) image->SetPicture(shown->Avatar());
  if (const auto text = nameText.Get()) text->SetText(shown->Name());
  // Without localization keys the words come out empty, but the breed, the money glyph and the
  // amount are still written.
  if (const auto text = descriptionText.Get())
    text->SetText(shown->Breed() + "\n" + (keys ? keys->Upkeep() : std::string()) + ": " + money + " " + std::to_string(shown->UpkeepCost()) + " " +
                  (keys ? keys->PerYear() : std::string()));
  if (const auto text = buyText.Get()) text->SetText((keys ? keys->Buy() : std::string()) + " " + money + " " + std::to_string(shown->ShopPrice()));
  const auto shop = OfferingShop::Of(*shown);
  // A pet that no shop offers gives a null shop, which leaves the button unpressable.
  if (const auto button = buyButton.Get()) button->SetInteractable(shop && shop->CanBeBought(*shown));
}

void ShopPetDetailsPanel::Buy() {
  const auto bought = GetPet();
  // The shop is looked up again at the press instead of being kept from the show; the panel closes
  // whether or not a shop was found.
  if (const auto shop = bought ? OfferingShop::Of(*bought) : nullptr) shop->TryBuyPetAndAddToHeroPets(bought);
  RemoveCurrentPet();
}

void ShopPetDetailsPanel::RemoveCurrentPet() {
  // Locked before the reset below, because the stack finds the entry by the pet together with the
  // type.
  const auto shown = GetPet();
  if (const auto stack = NotificationsScreen::Get()) stack->RemoveNotification(shown, NotificationType::ShopPetDetails);
  pet.reset();
}

void ShopPetDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("buyText", buyText);
  visitor.Required("closeButton", closeButton);
  visitor.Required("buyButton", buyButton);
}

void ShopPetDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Pet>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("buyText", buyText);
  visitor.Field("closeButton", closeButton);
  visitor.Field("buyButton", buyButton);
}

}  // namespace project
