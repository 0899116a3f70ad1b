/*
 * Turns presses on the title's buttons into panel switches on the possessions screen, and keeps
 * the magic shop's button in step with the hero's discovery of the magic world. The buttons are
 * wired once, while each showing scrolls back up and subscribes to the hero's component. Both the
 * hero and no-hero paths end in ShowMagicShop, which changes the area's height and the button
 * together.
 */
#include "game/screens/possessions/PossessionsTitlePanel.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/world/MagicWorldDiscoveredComponent.h"
#include "game/screens/possessions/PossessionsScreen.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

// The screen is looked up on each press; without one the press does nothing.
void Open(PossessionsPanelType type, const core::UiContext& obj = {}) {
  if (const auto screen = PossessionsScreen::Get()) screen->ShowPanel(type, obj);
}

std::shared_ptr<ShopsManager> Shops() { return GameManagers::Find<ShopsManager>(); }

}  // namespace

void PossessionsTitlePanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

void PossessionsTitlePanel::Prepare() {
  if (prepared) return;
  prepared = true;
  inventoryListener.Set(inventoryButton.Get(), [] { Open(PossessionsPanelType::Inventory); });
  shopListener.Set(shopButton.Get(), [] {
    // Asked for at press time, so the listener captures nothing and holds no shop.
    const auto shops = Shops();
    Open(PossessionsPanelType::Shop, shops ? shops->RegularShop() : nullptr);
  });
  magicShopListener.Set(magicShopButton.Get(), [] {
    const auto shops = Shops();
    Open(PossessionsPanelType::Shop, shops ? shops->MagicShop() : nullptr);
  });
}

void PossessionsTitlePanel::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  // A normalized position of 1 is the top of the scroll, 0 the bottom.
  if (const auto scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
  const auto hero = Game::Hero();
  // With no hero there is nothing to follow, so the magic shop is hidden and no subscription is
  // made.
  if (!hero) return ShowMagicShop(false);
  // The callback holds a raw this, so it must not outlive the panel; UntilPurge ties the
  // subscription to it.
  core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<MagicWorldDiscoveredComponent>(*hero, true), *this)
      .Subscribe([this](const core::Changed<MagicWorldDiscoveredComponent>& changed) {
        // A missing component counts as not discovered.
        ShowMagicShop(changed.component && changed.component->isMagicWorldDiscovered);
      });
}

void PossessionsTitlePanel::ShowMagicShop(bool discovered) {
  // With the default heights, discovery grows the area from 492 to 636, which is 144 more for the
  // extra button.
  if (const auto area = ShopPanelRect.Get())
    area->SetSizeWithCurrentAnchors(platform::Axis::Vertical, static_cast<float>(discovered ? magicShopHeight : noMagicShopHeight));
  if (const auto button = magicShopButton.Get()) button->GetSceneObject()->SetActive(discovered);
}

void PossessionsTitlePanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("inventoryButton", inventoryButton);
  visitor.Required("shopButton", shopButton);
  visitor.Required("magicShopButton", magicShopButton);
  visitor.Required("scrollRect", scrollRect);
  visitor.Required("ShopPanelRect", ShopPanelRect);
}

void PossessionsTitlePanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("inventoryButton", inventoryButton);
  visitor.Field("shopButton", shopButton);
  visitor.Field("magicShopButton", magicShopButton);
  visitor.Field("scrollRect", scrollRect);
  visitor.Field("ShopPanelRect", ShopPanelRect);
  visitor.Field("noMagicShopHeight", noMagicShopHeight);
  visitor.Field("magicShopHeight", magicShopHeight);
}

}  // namespace project
