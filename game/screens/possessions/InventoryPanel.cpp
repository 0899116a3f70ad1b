/*
 * Shows the hero's inventory as a group of cards and rebuilds the whole group whenever an item is
 * added or removed. OnShow draws the list once and then subscribes to the inventory, with both
 * subscriptions leading back to ShowItems. The inventory is looked up again on each draw and is
 * not stored.
 */
#include "game/screens/possessions/InventoryPanel.h"

#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/life/creatures/Hero.h"
#include "game/screens/possessions/PossessionsScreen.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/SceneObject.h"

namespace project {

namespace {

// Null without a hero or without an inventory; ShowItems then draws the same as for an empty one.
std::shared_ptr<Inventory> HeroInventory() {
  const auto hero = Game::Hero();
  return hero ? hero->GetEntity()->GetExisting<Inventory>() : nullptr;
}

}  // namespace

void InventoryPanel::OnCreated() {
  core::UIElement::OnCreated();
  Prepare();
}

// Runs from both OnCreated and OnShow, so the back button is wired whichever comes first; the flag
// keeps it to one time.
void InventoryPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  backListener.Set(backButton.Get(), [] {
    if (const auto screen = PossessionsScreen::Get()) screen->ShowPanel(PossessionsPanelType::Title);
  });
}

void InventoryPanel::OnShow(const core::UiContext&, core::TransitionMode) {
  Prepare();
  // Drawn before the inventory is checked, so the no-items text appears even when there is nothing
  // to subscribe to.
  ShowItems();
  const auto inventory = HeroInventory();
  if (!inventory) return;
  using core::ObservableTriggerExtensions;
  using Items = std::shared_ptr<Item>;
  // The callbacks capture the bare panel, so they depend on UntilPurge to end them in time.
  ObservableTriggerExtensions::UntilPurge(inventory->Items().ObserveAdd(), *this).Subscribe([this](const platform::CollectionAddEvent<Items>&) {
    ShowItems();
  });
  ObservableTriggerExtensions::UntilPurge(inventory->Items().ObserveRemove(), *this)
      .Subscribe([this](const platform::CollectionRemoveEvent<Items>&) { ShowItems(); });
}

void InventoryPanel::ShowItems() {
  std::vector<core::UiContext> items;
  if (const auto inventory = HeroInventory())
    for (const auto& item : inventory->Items().ToVector()) items.emplace_back(item);
  // Must come before the list is moved into the group's context below, since a moved-from list no
  // longer tells whether there were items.
  if (const auto text = noItemsText.Get()) text->GetSceneObject()->SetActive(items.empty());
  if (const auto group = itemsGroup.Get()) group->Show(core::UiContext(std::move(items)), core::TransitionMode::OpenOrClose);
}

void InventoryPanel::OnHide(core::TransitionMode mode) {
  core::UIElement::OnHide(mode);
  if (const auto group = itemsGroup.Get()) group->Hide(core::TransitionMode::OpenOrClose);
}

void InventoryPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("itemsGroup", itemsGroup);
  visitor.Required("backButton", backButton);
  visitor.Required("noItemsText", noItemsText);
}

void InventoryPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElement::VisitJsonFields(visitor);
  visitor.Field("itemsGroup", itemsGroup);
  visitor.Field("backButton", backButton);
  visitor.Field("noItemsText", noItemsText);
}

}  // namespace project
