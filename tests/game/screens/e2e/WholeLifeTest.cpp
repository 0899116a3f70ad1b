#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/entities/dimensions/DimensionsUtility.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/CharacterStatus.h"
#include "game/life/turns/TurnsManager.h"
#include "game/screens/events/OutcomeButton.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/screens/CycleWorld.h"
#include "tests/support/lifesim/LifeGame.h"
#include "tests/support/lifesim/LifeInvariants.h"

namespace project::testing {
namespace {

using core::UiElementType;

struct LifeCase {
  const char* name;
  unsigned seed;
  bool female;
  // Years played before the life is left; 0 plays it to its end.
  int years;
};

constexpr int MaxYears = 150;
constexpr const char* Canvas = "UiManager/ExpandedSafe/";
constexpr const char* EventPanel = "UiManager/ExpandedSafe/Notifications/GameEventPanel";
constexpr const char* EndTurn = "UiManager/ExpandedSafe/Summary/Body/EndTurn";
constexpr const char* ContinueButton = "UiManager/ExpandedSafe/StartMenu/Page/Content/Buttons/Continue";

// A life played from the very first start only by the player's touches and typing: the terms, the start
// menu, hero creation, each year's events answered by a seeded choice among the outcomes the panel
// offers, the tabs and the profile visited once, the year ended with its button. After every touch the
// rules of a running life hold and no shown text is a key the English texts lack.
class WholeLifeTest : public CycleWorld, public ::testing::WithParamInterface<LifeCase> {
 protected:
  WholeLifeTest() : random(GetParam().seed) { preferences->DeleteKey(std::string(AppStartup::IsGdprAccepted)); }

  // One touch on the object at the path, the frame after it, and the rules checked.
  void Click(const std::string& path) {
    harness.Tap(path);
    Frame(0.016f);
    Check("after " + path);
  }
  void Click(const platform::Button& button) {
    const auto object = button.GetSceneObject();
    platform::UiLayout::EnsureUpdated();
    const float scale = platform::Canvas::RootCanvasOf(*object)->ScaleFactor();
    const auto center = object->GetComponent<platform::RectTransform>()->WorldRect().Center();
    harness.TapAt({center.x * scale, center.y * scale});
    Frame(0.016f);
    Check("after " + platform::SceneObjectPath::Of(*object));
  }

  void Check(const std::string& when) {
    const std::string moment = "year " + std::to_string(year) + ", " + when;
    for (const auto& error : log.Errors()) findings.push_back(moment + ": logged " + error);
    log.Clear();
    if (!Game::Hero()) return;
    lifesim::LifeGame view(core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp));
    lifesim::LifeInvariants::CheckAlways(view, moment, findings);
  }

  bool Interactable(const std::string& path) {
    const auto button = harness.Find(path)->GetComponent<platform::Button>();
    return button && button->IsInteractable() && button->GetSceneObject()->ActiveInHierarchy();
  }

  // The outcomes the shown event panel lets the player press (or its one finishing button).
  std::vector<std::shared_ptr<platform::Button>> Answers() {
    std::vector<std::shared_ptr<platform::Button>> answers;
    const auto panel = harness.Find(EventPanel);
    if (!panel->ActiveInHierarchy()) return answers;
    for (const auto& button : panel->GetComponentsInChildren<platform::Button>())
      if (button->IsInteractable() && button->GetSceneObject()->ActiveInHierarchy() && button->GetSceneObject() != panel)
        answers.push_back(button);
    return answers;
  }

  // Every event of the year answered on its panel by a seeded pick.
  void AnswerTheYear() {
    for (int guard = 0; guard < 48; ++guard) {
      const auto answers = Answers();
      if (answers.empty()) return;
      if (year == 0 && guard == 0) Shot("EventPanel", true);
      Click(*answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(random)]);
      Wait(0.3f);
    }
    ADD_FAILURE() << "year " << year << ": the events never end";
  }

  // The tabs of the main screen and the hero's profile with its two tabs, each opened and left.
  void VisitTheScreens() {
    for (const char* tab : {"Finance", "Relations", "Education", "Possessions", "Households", "Summary"}) {
      const std::string path = std::string(Canvas) + "Main/Tabs/" + tab;
      if (!Interactable(path)) continue;
      Click(path);
      Wait(0.3f);
      Shot(std::string("Tab") + tab, true);
    }
    Click(std::string(Canvas) + "HeroShortInfo/Profile");
    Wait(0.3f);
    EXPECT_TRUE(Screens().IsShowing(UiElementType::HeroDetailedInfo));
    Shot("ProfileSkills");
    Click(std::string(Canvas) + "HeroDetailedInfo/Tabs/Buffs");
    Shot("ProfileBuffs");
    Click(std::string(Canvas) + "HeroDetailedInfo/Tabs/Skills");
    Click(std::string(Canvas) + "HeroDetailedInfo/Bar/Close");
    Wait(0.3f);
    EXPECT_FALSE(Screens().IsShowing(UiElementType::HeroDetailedInfo));
  }

  // With LIFESIM_SCREENSHOTS naming a folder, the window as it is now kept as a picture at the phone's
  // size (and a laptop's, when wide), each with the visible UI tree written beside it as text.
  void Shot(const std::string& what, bool wide = false) {
    const char* folder = std::getenv("LIFESIM_SCREENSHOTS");
    if (!folder || GetParam().years != 0) return;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
      if (width == 1280 && !wide) break;
      const std::string name = what + "-" + std::to_string(width) + "x" + std::to_string(height);
      Screenshot(name, width, height);
      std::ofstream dump(std::filesystem::path(folder) / (name + ".txt"));
      platform::Screen::SetSize(width, height);
      platform::UiLayout::UpdateAll();
      Dump(*harness.Find("UiManager"), 0, dump);
      platform::Screen::SetSize(540, 960);
      platform::UiLayout::UpdateAll();
    }
  }
  static void Dump(const platform::SceneObject& object, int depth, std::ostream& out) {
    if (!object.ActiveInHierarchy()) return;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name();
    if (const auto rect = object.GetComponent<platform::RectTransform>()) {
      const auto area = rect->WorldRect();
      out << " [" << area.Center().x << ", " << area.Center().y << "]";
    }
    if (const auto text = object.GetComponent<platform::Text>(); text && !text->GetText().empty()) out << " \"" << text->GetText() << "\"";
    if (const auto button = object.GetComponent<platform::Button>()) out << (button->IsInteractable() ? " (button)" : " (button, disabled)");
    out << "\n";
    for (const auto& child : object.Children()) Dump(*child, depth + 1, out);
  }

  bool HeroDead() {
    const auto hero = Game::Hero();
    return !hero || hero->Status() == CharacterStatus::Dead;
  }

  // Years played until the count or, with none, the life's end; false when a year could not end.
  bool PlayYears(int count) {
    const int until = count > 0 ? year + count : MaxYears;
    for (; year < until; ++year) {
      AnswerTheYear();
      if (HeroDead() || Screens().IsShowing(UiElementType::Results)) {
        Wait(1.0f);
        Shot("Results", true);
        return true;
      }
      if (year == 3) VisitTheScreens();
      if (!Interactable(EndTurn)) {
        ADD_FAILURE() << "year " << year << ": the year cannot be ended";
        return false;
      }
      Click(EndTurn);
      Wait(0.3f);
    }
    return count > 0;
  }

  void FirstStartToTheFirstYear() {
    Start();
    ASSERT_EQ(Showing(), UiElementType::Gdpr) << "the first start asks for the terms";
    Shot("Consent");
    Click(std::string(Canvas) + "Gdpr/Page/Content/Card/Accept");
    Wait(0.5f);
    ASSERT_EQ(Showing(), UiElementType::StartMenu);
    EXPECT_FALSE(Interactable(ContinueButton)) << "nothing to continue yet";
    Shot("StartMenu");
    Click(std::string(StartMenuPath) + "/Page/Content/Buttons/NewGame");
    Wait(2.0f);
    ASSERT_EQ(Showing(), UiElementType::HeroGeneration);
    Shot("HeroCreationGender");
    Click(std::string(CreationPath) + (GetParam().female ? "/Gender/Choices/Female" : "/Gender/Choices/Male"));
    harness.Type(std::string(CreationPath) + "/Name/Field", "");
    while (!Creation()->heroName.Get()->GetText().empty())
      if (!harness.Press(platform::EditKey::Backspace)) break;
    harness.Type(std::string(CreationPath) + "/Name/Field", std::string("Hero ") + GetParam().name);
    Shot("HeroCreationName");
    Click(std::string(CreationPath) + "/Name/Start");
    Wait(1.0f);
    ASSERT_NE(Game::Hero(), nullptr);
    ASSERT_EQ(HeroName(), std::string("Hero ") + GetParam().name);
    EXPECT_TRUE(ShowingAll(MainScreens));
    Shot("Main", true);
  }

  std::string Story() { return Game::GameEventsManager()->GetStoryLog(); }

  std::mt19937 random;
  int year = 0;
  lifesim::LifeInvariants::Findings findings;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string told;
  for (std::size_t i = 0; i < lines.size() && i < 20; ++i) told += "\n" + lines[i];
  return told;
}

TEST_P(WholeLifeTest, ALifePlayedOnlyThroughTheScreensKeepsTheRulesOfTheGame) {
  ASSERT_NO_FATAL_FAILURE(FirstStartToTheFirstYear());
  const bool ended = PlayYears(GetParam().years);
  EXPECT_TRUE(ended) << "the life ends within " << MaxYears << " years";
  EXPECT_TRUE(findings.empty()) << Lines(findings);
  if (GetParam().years > 0) {
    EXPECT_EQ(Game::TurnsManager()->CurrentTurn(), GetParam().years);
    return;
  }
  EXPECT_TRUE(HeroDead()) << "played to the end of the life";
}

// Leaving the window in the middle of a life saves it; the next start's Continue brings the same year
// and the same story back, and the life goes on.
TEST_P(WholeLifeTest, ALifeLeftByClosingTheWindowContinuesFromTheSameYearAndStory) {
  ASSERT_NO_FATAL_FAILURE(FirstStartToTheFirstYear());
  ASSERT_TRUE(PlayYears(5));
  const int turn = Game::TurnsManager()->CurrentTurn();
  const std::string story = Story();
  engine.Application().Quit();
  Cycle()->ExitToMainMenu();
  Wait(1.0f);
  Quit();

  Start();
  ASSERT_EQ(Showing(), UiElementType::StartMenu) << "the terms are asked once";
  ASSERT_TRUE(Interactable(ContinueButton));
  Click(ContinueButton);
  for (int i = 0; i < 30; ++i) Frame(0);
  Wait(1.0f);
  ASSERT_NE(Game::Hero(), nullptr);
  EXPECT_EQ(HeroName(), std::string("Hero ") + GetParam().name);
  EXPECT_EQ(Game::TurnsManager()->CurrentTurn(), turn);
  EXPECT_EQ(Story(), story);
  EXPECT_TRUE(PlayYears(3));
  EXPECT_EQ(Game::TurnsManager()->CurrentTurn(), turn + 3);
  EXPECT_TRUE(findings.empty()) << Lines(findings);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeLifeTest,
                         ::testing::Values(LifeCase{"Ada", 11, true, 0}, LifeCase{"Bo", 23, false, 12}, LifeCase{"Cy", 37, true, 12}),
                         [](const ::testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace project::testing
