#include <gtest/gtest.h>

#include <string>

#include "game/screens/main/MainScreen.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

class MainScreenTest : public GameScreensWorld {
 protected:
  void SetUp() override {
    StartLifeOnTheMainScreens();
    AnswerEvents();
  }

  UiElementType GameScreens() { return Screens().WhatIsShowingFrom(UiElementType::GeneralGameScreens | UiElementType::HeroShortInfo |
                                                                  UiElementType::HeroDetailedInfo); }
};

TEST_F(MainScreenTest, EachTabOpensItsScreenAloneWithTheShortBarAndAShowOfTheBarOpensTheSummary) {
  EXPECT_EQ(GameScreens(), UiElementType::Summary | UiElementType::HeroShortInfo);
  const auto summary = Screen<core::UIElement>(UiElementType::Summary);

  // Pressing the open tab leaves its screen as it is.
  Tap("Main/Tabs/Summary");
  EXPECT_TRUE(summary->IsShowing());

  // A tab opens its screen alone, with the short bar.
  Tap("Main/Tabs/Possessions");
  EXPECT_EQ(GameScreens(), UiElementType::Possessions | UiElementType::HeroShortInfo);

  // The profile opens over the tab's screen in place of the short bar; it closes when a tab is chosen,
  // and the short bar comes back.
  Tap("HeroShortInfo/Profile");
  EXPECT_EQ(GameScreens(), UiElementType::Possessions | UiElementType::HeroDetailedInfo);
  Tap("Main/Tabs/Summary");
  EXPECT_EQ(GameScreens(), UiElementType::Summary | UiElementType::HeroShortInfo);

  // The purchases tab only says it is missing.
  log.Clear();
  Tap("Main/Tabs/Shop");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"InApps: not implemented."});
  EXPECT_TRUE(summary->IsShowing());

  // Whatever was open, a show of the tab bar lands on the summary.
  Tap("Main/Tabs/Households");
  EXPECT_FALSE(summary->IsShowing());
  Screens().ShowUiElements(UiElementType::Main, {}, core::TransitionMode::OpenOrClose);
  EXPECT_EQ(GameScreens(), UiElementType::Summary | UiElementType::HeroShortInfo);

  // The summary's cards lead to their tabs.
  Tap("Summary/Body/Households/Sport");
  EXPECT_EQ(GameScreens(), UiElementType::Households | UiElementType::HeroShortInfo) << "the households tab";
  const auto main = MainScreen::Get();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->sectionButtons.Get()->CurrentSelected(), MainScreen::HouseholdsTab);
}

}  // namespace
}  // namespace project::testing
