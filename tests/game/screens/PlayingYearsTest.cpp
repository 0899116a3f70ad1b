#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/text/Glyphs.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

// Years of a life played as the player plays them: the year's events answered on their panel, the
// year ended with its button, and what the screens show read back.
class PlayingYearsTest : public GameScreensWorld {
 protected:
  void SetUp() override { StartLifeOnTheMainScreens(); }

  std::string TextAt(const std::string& path) { return ObjectAt(path)->GetComponent<platform::Text>()->GetText(); }

  // The event panel's first button that can be pressed, or nothing when no event shows.
  std::shared_ptr<platform::Button> FirstAnswer() {
    const auto panel = harness->Find("UiManager/ExpandedSafe/Notifications/GameEventPanel");
    if (!panel->ActiveInHierarchy()) return nullptr;
    for (const auto& button : panel->GetComponentsInChildren<platform::Button>())
      if (button->IsInteractable() && button->GetSceneObject()->Name() != "GameEventPanel") return button;
    return nullptr;
  }
  void Press(const platform::Button& button) {
    const auto object = button.GetSceneObject();
    const auto rect = object->GetComponent<platform::RectTransform>();
    platform::UiLayout::EnsureUpdated();
    const float scale = platform::Canvas::RootCanvasOf(*object)->ScaleFactor();
    const auto center = rect->WorldRect().Center();
    harness->TapAt({center.x * scale, center.y * scale});
    Settle();
  }
  // Every event of the year answered on its panel; the number answered.
  int AnswerOnThePanel() {
    int answered = 0;
    for (; answered < 32; ++answered) {
      const auto answer = FirstAnswer();
      if (!answer) return answered;
      Press(*answer);
    }
    ADD_FAILURE() << "the year's events never end";
    return answered;
  }
};

TEST_F(PlayingYearsTest, EachYearsEventsAreAnsweredOnTheirPanelAndTheYearEndsWithItsButton) {
  const auto endTurn = ObjectAt("Summary/Body/EndTurn")->GetComponent<platform::Button>();
  for (int year = 0; year < 4; ++year) {
    SCOPED_TRACE("year " + std::to_string(year));
    EXPECT_FALSE(endTurn->IsInteractable()) << "the year's events come first";
    EXPECT_GE(AnswerOnThePanel(), year == 0 ? 1 : 0) << "the hero's birth is told";
    EXPECT_FALSE(Events()->CurrentInstance());
    ASSERT_TRUE(endTurn->IsInteractable());

    // The bar and the summary show the year the hero is in.
    EXPECT_EQ(TextAt("HeroShortInfo/NameAndAge"), hero->FullName() + ", " + std::to_string(year));
    EXPECT_EQ(TextAt("HeroShortInfo/Money/Value"), std::to_string(hero->Money()->MoneyLeft()));
    EXPECT_EQ(TextAt("HeroShortInfo/Points/Value"),
              std::to_string(hero->ActionPoints()->Current()) + "/" + std::to_string(hero->ActionPoints()->Max()));
    const std::string story = TextAt("Summary/Body/Story/Viewport/Content/Text");
    EXPECT_EQ(story, Events()->GetStoryLog());
    const std::string header = "<b>Age: " + std::to_string(year) + "</b>\n";
    EXPECT_EQ(story.substr(story.size() - header.size()), header) << "the story ends with the year the hero is in";

    Press(*endTurn);
    EXPECT_EQ(hero->Age(), year + 1);
  }
  EXPECT_GT(Turns()->CurrentTurn(), 3);
  // The panels' texts were all built as the scene means them (coloured, pictured, localized).
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace project::testing
