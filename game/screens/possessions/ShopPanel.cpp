/*
 * Shows the stock of the shop it is opened with and rebuilds the list when that shop's status
 * changes. OnShow takes the shop from the context, picks the header and subscribes; the
 * subscription then calls ShowStock, which turns items and pets into one list of entities for the
 * group. Hiding the panel hides the group too, and the back button returns to the title.
 */
#include "game/screens/possessions/ShopPanel.h"

#include <vector>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopStatusComponent.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/pets/Pet.h"
#include "game/screens/possessions/PossessionsScreen.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

void SetActive(const platform::SceneReference<platform::Text>& text, bool active) {
  if (const auto target = text.Get()) target->GetSceneObject()->SetActive(active);
}

}  // namespace

void ShopPanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

// Called from both OnCreated and OnShow; the flag keeps the button from being wired a second time.
void ShopPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  backListener.Set(backButton.Get(), [] {
    if (const auto screen = PossessionsScreen::Get()) screen->ShowPanel(PossessionsPanelType::Title);
  });
}

void ShopPanel::OnShow(const core::UiContext& context, core::TransitionMode) {
  Prepare();
  const auto shop = context.As<Shop>();
  // Without a shop the headers and the list are left untouched and nothing is subscribed.
  if (!shop) return;
  const auto manager = GameManagers::Find<ShopsManager>();
  // Shops are compared by identity, so a shop that is neither of the manager's two, or a missing
  // manager, turns both headers off.
  SetActive(regularShopHeader, manager && manager->RegularShop() == shop);
  SetActive(magicShopHeader, manager && manager->MagicShop() == shop);
  // The callback holds the shop weakly, so the subscription does not prolong its life; once the
  // shop is gone, updates are skipped.
  const std::weak_ptr<Shop> shown = shop;
  core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<ShopStatusComponent>(*shop, true), *this)
      .Subscribe([this, shown](const core::Changed<ShopStatusComponent>&) {
        if (const auto current = shown.lock()) ShowStock(*current);
      });
}

void ShopPanel::ShowStock(const Shop& shop) {
  std::vector<core::UiContext> entries;
  // Items come before pets, each in the shop's own order: three items and two pets give five
  // entries, the pets last.
  for (const auto& itemInfo : shop.CurrentItemsList()) entries.emplace_back(itemInfo->GetEntity());
  for (const auto& pet : shop.CurrentPets()) entries.emplace_back(pet->GetEntity());
  // The group is shown again with the whole list on each update, even when the list is empty.
  if (const auto group = itemsAndPetsGroup.Get()) group->Show(core::UiContext(std::move(entries)), core::TransitionMode::OpenOrClose);
}

void ShopPanel::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  // The group is hidden with OpenOrClose, whatever mode the panel itself was given.
  if (const auto group = itemsAndPetsGroup.Get()) group->Hide(core::TransitionMode::OpenOrClose);
}

void ShopPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("itemsAndPetsGroup", itemsAndPetsGroup);
  visitor.Required("backButton", backButton);
  visitor.Required("regularShopHeader", regularShopHeader);
  visitor.Required("magicShopHeader", magicShopHeader);
}

void ShopPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("itemsAndPetsGroup", itemsAndPetsGroup);
  visitor.Field("backButton", backButton);
  visitor.Field("regularShopHeader", regularShopHeader);
  visitor.Field("magicShopHeader", magicShopHeader);
}

}  // namespace project
