/*
 * Fills a card from a shop offer's entity and opens the matching details panel when its button is
 * pressed. OnShow and OpenDetails make the same choice: the entity's type first, then its main
 * controller, as a pet or as a catalog item. The entity is remembered from showing until hiding,
 * and that memory is what a press works from.
 */
#include "game/screens/possessions/ShopEntryCard.h"

#include <string>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/items/ItemInfo.h"
#include "game/life/pets/Pet.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

// A price of 150 gives the money glyph, a space and 150.
std::string Cost(std::int32_t price) { return std::string(core::Glyphs::Money) + " " + std::to_string(price); }

template <class T>
std::shared_ptr<T> MainOf(core::Entity& entity) {
  return core::EntityBindingsUtility::ExistingMainController<T>(entity);
}

void SetText(const platform::SceneReference<platform::Text>& text, std::string value) {
  if (const auto target = text.Get()) target->SetText(std::move(value));
}

}  // namespace

void ShopEntryCard::OnCreated() {
  core::UIElementOf<core::Entity>::OnCreated();
  Prepare();
}

void ShopEntryCard::Prepare() {
  if (prepared) return;
  prepared = true;
  // The handler keeps a handle and resolves it on each press, so a press that finds no card does
  // nothing. shared_from_this needs the card to be owned by a shared_ptr already, so this cannot
  // run from a constructor.
  const platform::ObjectHandle<ShopEntryCard> self(std::dynamic_pointer_cast<ShopEntryCard>(shared_from_this()));
  detailsListener.Set(detailsButton.Get(), [self] {
    if (const auto card = self.Get()) card->OpenDetails();
  });
}

void ShopEntryCard::OpenDetails() const {
  const auto entity = ShopEntry();
  const auto stack = NotificationsScreen::Get();
  // Covers a hidden card, an entity that has since gone and a missing notification stack.
  if (!entity || !stack) return;
  // A pet entity without a pet controller gives null here, fails the item test as well and ends at
  // the log line.
  if (const auto pet = entity->Type() == core::TypeAlias::Pet ? MainOf<Pet>(*entity) : nullptr)
    return stack->AddNotification(pet, NotificationType::ShopPetDetails);
  if (const auto itemInfo = entity->Type() == core::TypeAlias::ItemInfo ? MainOf<ItemInfo>(*entity) : nullptr)
    return stack->AddNotification(itemInfo, NotificationType::ShopItemDetails);
  platform::Log::Error("Something went wrong");
}

void ShopEntryCard::OnShow(std::shared_ptr<core::Entity> entity) {
  Prepare();
  // Stored before the type is known and without ownership: the card does not keep the offer alive.
  // The entity must not be null, as it is dereferenced next.
  shopEntry = entity;
  if (const auto pet = entity->Type() == core::TypeAlias::Pet ? MainOf<Pet>(*entity) : nullptr) {
    if (const auto image = icon.Get()) image->SetPicture(pet->Avatar());
    SetText(nameText, pet->Name());
    SetText(costText, Cost(pet->ShopPrice()));
    // The breed takes the place an item uses for its description.
    SetText(descriptionText, pet->Breed());
    return;
  }
  if (const auto itemInfo = entity->Type() == core::TypeAlias::ItemInfo ? MainOf<ItemInfo>(*entity) : nullptr) {
    if (const auto image = icon.Get()) image->SetPicture(itemInfo->Picture());
    SetText(nameText, itemInfo->Name());
    SetText(costText, Cost(itemInfo->ShopPrice()));
    SetText(descriptionText, itemInfo->Description());
    return;
  }
  // Neither kind matched; the picture and texts stay as they were.
  platform::Log::Error("Something went wrong");
}

void ShopEntryCard::OnHide(core::TransitionMode mode) {
  core::UIElementOf<core::Entity>::OnHide(mode);
  // From here ShopEntry returns null, so OpenDetails stops early.
  shopEntry.reset();
}

void ShopEntryCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("nameText", nameText);
  visitor.Required("costText", costText);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("detailsButton", detailsButton);
}

void ShopEntryCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<core::Entity>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("nameText", nameText);
  visitor.Field("costText", costText);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("detailsButton", detailsButton);
}

}  // namespace project
