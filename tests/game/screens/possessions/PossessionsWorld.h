#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/elements/UiElementsGroup.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "game/screens/possessions/PossessionsScreen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {

// A life begun with nothing waiting on the stack, the possessions tab at hand and the shops' stock
// under the test's control.
class PossessionsWorld : public GameScreensWorld {
 protected:
  void SetUp() override {
    StartLifeOnTheMainScreens();
    AnswerEvents();
    Settle();
    log.Clear();
  }

  std::shared_ptr<PossessionsScreen> Possessions() const { return PossessionsScreen::Get(); }
  // Through the tab bar, as the player opens it.
  void OpenPossessions() { Tap("Main/Tabs/Possessions"); }

  std::shared_ptr<ShopsManager> Shops() const { return GameManagers::Find<ShopsManager>(); }
  std::shared_ptr<ItemInfo> Catalog(const std::string& id) const { return GameManagers::Find<ItemsManager>()->GetElementById(id); }
  std::shared_ptr<Inventory> HeroInventory() const { return hero->GetEntity()->GetExisting<Inventory>(); }
  std::shared_ptr<Item> Give(const std::string& itemId) {
    auto item = Catalog(itemId)->CreateItem();
    item->AddToInventory(HeroInventory());
    return item;
  }
  int Money() const { return hero->Money()->MoneyLeft(); }
  void SetMoney(int money) { hero->GetEntity()->Get<MoneyStat>()->SetBase(money); }

  // A new year's stock until the shop offers a pet (half the years do).
  void StockWithAPet(Shop& shop) {
    for (int year = 0; year < 64 && shop.CurrentPets().empty(); ++year) {
      shop.OnTurnEnd();
      shop.OnTurnStart();
    }
    ASSERT_FALSE(shop.CurrentPets().empty());
  }

  template <class Card>
  static std::vector<std::shared_ptr<Card>> CardsOf(const core::UiElementsGroup& group) {
    std::vector<std::shared_ptr<Card>> cards;
    for (const auto& child : group.Children())
      if (const auto card = std::dynamic_pointer_cast<Card>(child); card && card->GetSceneObject()->ActiveInHierarchy()) cards.push_back(card);
    return cards;
  }

  // A touch on what the last frame laid out (objects shown since then have no place yet), and the
  // frame after it.
  void Press(const platform::SceneObject& object) {
    Settle();
    Tap(object);
    Settle();
  }
  void TapButton(const platform::SceneReference<platform::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    Press(*button.Get()->GetSceneObject());
  }
  static bool Shows(const platform::SceneObject& object) { return object.ActiveInHierarchy(); }

  std::shared_ptr<GameEventInstance> CurrentEvent() const { return Events()->CurrentInstance(); }
};

}  // namespace project::testing
