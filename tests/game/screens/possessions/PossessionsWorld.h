#pragma once

#include <algorithm>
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
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/events/OutcomeButton.h"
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
    StartLife();
    AnswerWhatIsWaiting();
    log.Clear();
  }

  std::shared_ptr<PossessionsScreen> Possessions() const { return PossessionsScreen::Get(); }
  void OpenPossessions() {
    Screens().ShowUiElements(core::UiElementType::Possessions, {}, core::TransitionMode::OpenOrClose);
    Frame(0.016f);
  }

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

  void TapButton(const platform::SceneReference<platform::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    Tap(*button.Get()->GetSceneObject());
  }
  static bool Shows(const platform::SceneObject& object) { return object.ActiveInHierarchy(); }

  std::shared_ptr<GameEventInstance> CurrentEvent() const { return life->Events()->CurrentInstance(); }

  // What waits in the event queue, answered as a player would: the first button that can be pressed.
  void AnswerWhatIsWaiting() {
    const auto panel = Stack()->gameEventPanel.Get();
    for (int i = 0; i < 50 && CurrentEvent(); ++i) {
      if (Shows(*panel->finishWithoutOutcomeButton.Get()->GetSceneObject())) {
        Tap(*panel->finishWithoutOutcomeButton.Get()->GetSceneObject());
        continue;
      }
      const auto buttons = CardsOf<OutcomeButton>(*panel->outcomesGroup.Get());
      const auto pressable = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return b->button.Get()->Interactable(); });
      ASSERT_NE(pressable, buttons.end()) << "nothing to press on " << CurrentEvent()->Name();
      Tap(*(*pressable)->GetSceneObject());
    }
    ASSERT_EQ(CurrentEvent(), nullptr);
  }
};

}  // namespace project::testing
