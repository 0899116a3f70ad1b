#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/buffs/Buff.h"
#include "game/life/economy/MoneyController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/GameScreensWorld.h"
#include "tests/game/screens/ScreenLook.h"

namespace project::testing {
namespace {

using core::UiElementType;

// The game screens as the player sees them at the phone's size and in a landscape window, a few years
// into a life: every one-line text fits its rectangle. With LIFESIM_SCREENSHOTS set, each state is
// kept as a picture.
class GameScreensLookTest : public GameScreensWorld {
 protected:
  void SetUp() override {
    StartLifeOnTheMainScreens();
    for (int year = 0; year < 7; ++year) {
      AnswerEvents();
      Tap("Summary/Body/EndTurn");
    }
    AnswerEvents();
    hero->Money()->AddMoney(12500);
    hero->AddSkillLevel("Cooking", 3);
    hero->AddSkillLevel("Mathematics", 1);
    Buff::TryCreateAndActivateBuff("CurseOfMisfortune", hero->GetEntity(), hero->GetEntity());
    Buff::TryCreateAndActivateBuff("Inspiration", hero->GetEntity(), hero->GetEntity());
    Settle();
  }

  void Look(const std::string& name, int width, int height, UiElementType screens) {
    platform::Screen::SetSize(width, height);
    Settle();
    for (const auto& screen : Screens().ActiveElements())
      if (SharesBit(screen->GetUiElementType(), screens)) EXPECT_EQ(ClippedTexts(screen), std::vector<std::string>{}) << name;
    core::testing::ScreenshotRenderer renderer(width, height);
    renderer.DrawFrame();
    renderer.Save(name + "-" + std::to_string(width) + "x" + std::to_string(height));
  }

  void LookAtBothSizes(const std::string& name, UiElementType screens) {
    Look(name, 540, 960, screens);
    Look(name, 1280, 720, screens);
    platform::Screen::SetSize(540, 960);
    Settle();
  }
};

TEST_F(GameScreensLookTest, TheSummaryTheBarAndBothProfileTabsFitTheirTextsAtThePhonesAndAWindowsSize) {
  const auto mine = UiElementType::Main | UiElementType::Summary | UiElementType::HeroShortInfo | UiElementType::HeroDetailedInfo;
  LookAtBothSizes("Summary", mine);
  Tap("HeroShortInfo/Profile");
  LookAtBothSizes("ProfileSkills", mine);
  Tap("HeroDetailedInfo/Tabs/Buffs");
  LookAtBothSizes("ProfileBuffs", mine);
  Tap("HeroDetailedInfo/Bar/Close");
  // The next year begins with its event over the summary.
  Tap("Summary/Body/EndTurn");
  LookAtBothSizes("SummaryWithEvent", mine);
}

}  // namespace
}  // namespace project::testing
