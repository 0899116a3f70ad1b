#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Screen.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/ScreenLook.h"
#include "tests/game/screens/relations/PeopleWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

// The people of a grown-up hero's life as the player sees them at the phone's size and in a landscape
// window: the list, a consort's details and the interactions with them; every one-line text fits.
// With LIFESIM_SCREENSHOTS set, each state is kept as a picture.
class PeopleLookTest : public PeopleWorld {
 protected:
  void SetUp() override {
    StartOnTheRelationsTab();
    hero->SetAge(27);
    SetFriendship(*Relative("Friend"), 45);
    husband = Meet("HumanSuitor", "Spouse");
    SetFriendship(*husband, 62);
    SetRomance(*husband, 81);
    SetActionPoints(2);
    Settle();
  }

  void LookAtBothSizes(const std::string& name) {
    const auto mine = UiElementType::Relations | UiElementType::Notifications;
    for (const auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
      platform::Screen::SetSize(width, height);
      Settle();
      for (const auto& screen : Screens().ActiveElements())
        if (SharesBit(screen->GetUiElementType(), mine)) EXPECT_EQ(ClippedTexts(screen), std::vector<std::string>{}) << name;
      core::testing::ScreenshotRenderer renderer(width, height);
      renderer.DrawFrame();
      renderer.Save(name + "-" + std::to_string(width) + "x" + std::to_string(height));
    }
    platform::Screen::SetSize(540, 960);
    Settle();
  }

  std::shared_ptr<Npc> husband;
};

TEST_F(PeopleLookTest, TheListTheDetailsAndTheInteractionsFitTheirTextsAtThePhonesAndAWindowsSize) {
  LookAtBothSizes("Relations");
  Press(CardOf(*husband)->detailsButton);
  LookAtBothSizes("NpcDetails");
  Press(Details()->interactionsButton);
  LookAtBothSizes("Interactions");
  // Without action points the priced ones stay listed, dimmed.
  SetActionPoints(0);
  Press(Interactions()->closeButton);
  Press(Details()->interactionsButton);
  LookAtBothSizes("InteractionsWithoutPoints");
}

}  // namespace
}  // namespace project::testing
