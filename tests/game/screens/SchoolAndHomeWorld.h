#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "game/events/households/Household.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/screens/main/MainScreen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {

// A life on the main screens whose hero is brought to the age a test needs: the year before it ends
// as the end-turn button ends it, so the new year's duties switch the school and the households on or
// off as they would. What the screens show is read at their paths below the screens' canvas.
class SchoolAndHomeWorld : public GameScreensWorld {
 protected:
  void SetUp() override {
    StartLifeOnTheMainScreens();
    AnswerEvents();
  }

  void AgeTo(int age) {
    AnswerEvents();
    hero->GetEntity()->Get<AgeStat>()->SetBase(age - 1);
    Turns()->EndTurn();
    AnswerEvents();
    Settle();
    ASSERT_EQ(hero->Age(), age);
    // What the year's events wrote is not what these tests look at.
    log.Clear();
  }
  // The hero's free pool and purse, as the year has left them.
  void Afford(int actionPoints, int money) {
    hero->ActionPoints()->SetBase(actionPoints);
    hero->Money()->SpendMoney(hero->Money()->MoneyLeft());
    hero->Money()->AddMoney(money);
  }
  std::shared_ptr<Household> HouseholdOf(core::TypeAlias slot) const {
    return std::dynamic_pointer_cast<Household>(hero->Household(slot));
  }

  void OpenEducation() {
    Tap("Main/Tabs/Education");
    ASSERT_TRUE(Screens().IsShowing(core::UiElementType::Education));
  }
  void OpenHouseholds() {
    Tap("Main/Tabs/Households");
    ASSERT_TRUE(Screens().IsShowing(core::UiElementType::Households));
  }

  std::string TextAt(const std::string& path) { return ObjectAt(path)->GetComponent<platform::Text>()->GetText(); }
  bool PressableAt(const std::string& path) { return ObjectAt(path)->GetComponent<platform::Button>()->IsInteractable(); }
  bool Shows(const std::string& path) { return ObjectAt(path)->ActiveInHierarchy(); }
  // A text of an object below another, by its path there.
  static std::string TextBelow(const std::shared_ptr<platform::SceneObject>& root, const std::string& path) {
    return platform::SceneObjectPath::Find(root, path)->GetComponent<platform::Text>()->GetText();
  }
};

}  // namespace project::testing
