/*
 * Plays a life to the hero's death and checks the screen that follows: the story, the statistics,
 * the profile opened over them, finishing, and a return from a save made after the death.
 * LiveAndDie is the usual way in, and the small helpers then read the screen by widget or by path.
 * Finishing is watched through a game cycle that records requests without carrying them out. The
 * log, the analytics recorder and the autosave file are shared by several steps of a test, so when
 * each is installed or read decides what it counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/session/SetSessionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "game/life/creatures/CharacterStatus.h"
#include "game/screens/results/ResultsScreen.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

constexpr const char* Title = "Results/Title";
constexpr const char* Statistics = "Results/Statistics";

// Asks the file system and not the saves controller, so a test can compare the two and notice when
// the controller's knowledge differs from the disk.
bool AutoSaveOnDisk() {
  return std::filesystem::exists(AllSavesController::SavesDirectory() /
                                 (std::string(AllSavesController::AutoSaveName) + AllSavesController::SaveExtension));
}

// The game cycle's requests as they arrive, each with what the disk held at that moment.
class RecordingCycle final : public IGameCycleController {
 public:
  void NewGame() override { calls.push_back("NewGame"); }
  void HotLoadGame(const std::shared_ptr<core::ISaveMeta>&) override { calls.push_back("HotLoadGame"); }
  // The disk has to be looked at inside the call: afterwards, a save deleted too late would look
  // the same as one deleted in time.
  void ExitToMainMenu() override { calls.push_back(AutoSaveOnDisk() ? "ExitToMainMenu, autosave on disk" : "ExitToMainMenu"); }
  void TryCreateAutoSave(bool, bool) override { calls.push_back("TryCreateAutoSave"); }
  void Continue() override {}
  void CreateManualSave() override {}
  // Saving counts as allowed here, so a missing TryCreateAutoSave in the record does not come from
  // a ban.
  bool ShouldSave() const override { return true; }
  bool IsSaveForbidden() const override { return false; }
  void ForbidSave() override {}
  void AllowSave() override {}
  void DontLoadOnFocus() override {}

  std::vector<std::string> calls;
};

// A life lived for some years on the game's screens, then the hero's death.
class ResultsScreenTest : public GameScreensWorld {
 protected:
  ~ResultsScreenTest() override { platform::Analytics::Use(nullptr); }

  // Each turn ends only after its events are answered, and they are answered once more after the
  // last turn so that none is waiting when the hero dies. With 0 years no turn is ended, and the
  // hero dies right after the first events.
  void LiveAndDie(int years) {
    StartLifeOnTheMainScreens();
    // Installed after the start, so the recorder holds nothing from the start of the first life.
    platform::Analytics::Use(analytics);
    for (int year = 0; year < years; ++year) {
      AnswerEvents();
      Tap("Summary/Body/EndTurn");
    }
    AnswerEvents();
    hero->Kill();
    Settle();
  }

  std::shared_ptr<ResultsScreen> Results() { return Screen<ResultsScreen>(UiElementType::Results); }
  std::shared_ptr<ResultsTitlePanel> TitlePanel() { return Results()->titlePanel.Get(); }
  std::string StoryText() { return TitlePanel()->storyLogText.Get()->GetText(); }
  float StoryPosition() {
    // The position depends on the sizes of the text and its view, so the layout is brought up to
    // date before reading. 1 is the top and 0 the bottom.
    platform::UiLayout::UpdateAll();
    return TitlePanel()->storyScrollRect.Get()->VerticalNormalizedPosition();
  }
  bool Active(const std::string& path) { return ObjectAt(path)->ActiveInHierarchy(); }
  // True only when all the given types are showing. A false answer for several types therefore
  // means that at least one is missing, not that none is there.
  bool Showing(UiElementType types) { return (Screens().WhatIsShowingFrom(UiElementType::All) & types) == types; }
  int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  int DeathReports() {
    const auto ids = analytics->EventIds();
    // Searching backwards from position 0 can match only at the start of the id, which makes this
    // a prefix test.
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](const std::string& id) { return id.rfind("Death:CurrentHealth:", 0) == 0; }));
  }

  // The world has no rich-text colours; nothing else may go wrong.
  void ExpectNoErrors() {
    for (const auto& error : log.Errors())
      if (error.find("RichTextHelper") == std::string::npos) ADD_FAILURE() << error;
  }

  std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
};

TEST_F(ResultsScreenTest, TheHerosDeathEndsTheYearsOnTheResultsWithTheWholeStoryFromItsTop) {
  LiveAndDie(6);
  EXPECT_EQ(hero->Status(), CharacterStatus::Dead);
  EXPECT_EQ(Count(log.Infos(), "Game over."), 1);
  EXPECT_EQ(DeathReports(), 1);
  EXPECT_TRUE(Showing(UiElementType::Results | UiElementType::HeroShortInfo | UiElementType::Notifications));
  // Sharing even one bit fails the check, so none of the three may be left on screen; a negated
  // Showing would be content with one of them missing.
  EXPECT_FALSE(core::SharesBit(Screens().WhatIsShowingFrom(UiElementType::All), UiElementType::Main | UiElementType::Summary | UiElementType::Loading));

  const std::string story = Events()->GetStoryLog();
  // Six ended turns take a newborn to age 6, so this entry shows that the last year made it into
  // the story.
  EXPECT_NE(story.find("Age: 6"), std::string::npos) << "every year lived is told: " << story;
  EXPECT_EQ(StoryText(), story);
  EXPECT_TRUE(Active(Title));
  EXPECT_FALSE(Active(Statistics));
  LookAtBothSizes("Results", UiElementType::Results | UiElementType::HeroShortInfo);

  // The statistics and back again, in a window where the story runs past its view: the same story,
  // from its top again.
  platform::Screen::SetSize(1280, 720);
  Settle();
  // The story is moved to its bottom first, so that the position of 1 at the end can come only
  // from the return to the title panel.
  TitlePanel()->storyScrollRect.Get()->SetVerticalNormalizedPosition(0);
  ASSERT_NEAR(StoryPosition(), 0, 1e-3) << "the story is longer than its view";
  Tap(std::string(Title) + "/Buttons/Statistics");
  EXPECT_FALSE(Active(Title));
  EXPECT_TRUE(Active(Statistics));
  LookAtBothSizes("ResultsStatistics", UiElementType::Results | UiElementType::HeroShortInfo);
  // The size is set again after LookAtBothSizes, which works with window sizes of its own.
  platform::Screen::SetSize(1280, 720);
  Settle();
  Tap(std::string(Statistics) + "/Back");
  EXPECT_TRUE(Active(Title));
  EXPECT_FALSE(Active(Statistics));
  EXPECT_EQ(StoryText(), story);
  EXPECT_NEAR(StoryPosition(), 1, 1e-3) << "the story starts at its top";
  ExpectNoErrors();
}

TEST_F(ResultsScreenTest, ThePanelsShowOneAtATimeAndTheProfileHidesTheBottomButtonsWhileItLiesOverThem) {
  LiveAndDie(0);
  struct Row {
    ResultsScreenType type;
    bool title;
    bool logged;
  };
  // Statistics stands before each title row, so the title has to be brought back and not merely
  // left showing. The value 7 matches no panel: it falls back to the title and logs one error.
  for (const Row& row : {Row{ResultsScreenType::StatisticsList, false, false}, Row{ResultsScreenType::Title, true, false},
                         Row{ResultsScreenType::StatisticsList, false, false}, Row{static_cast<ResultsScreenType>(7), true, true}}) {
    SCOPED_TRACE(static_cast<int>(row.type));
    // A fresh capture for each row keeps an error of one row out of the count of the next.
    platform::LogCapture capture;
    Results()->ShowPanel(row.type, {});
    EXPECT_EQ(Active(Title), row.title);
    EXPECT_EQ(Active(Statistics), !row.title);
    EXPECT_EQ(Count(capture.Errors(), "Something went wrong"), row.logged ? 1 : 0);
  }

  // The profile opens from the bar over the results; the finish cannot be pressed under it.
  Tap("HeroShortInfo/Profile");
  ASSERT_TRUE(Showing(UiElementType::HeroDetailedInfo | UiElementType::Results));
  EXPECT_FALSE(Active(std::string(Title) + "/Buttons/Finish"));
  EXPECT_FALSE(Active(std::string(Title) + "/Buttons/Statistics"));
  LookAtBothSizes("ResultsUnderProfile", UiElementType::HeroDetailedInfo);
  Tap("HeroDetailedInfo/Bar/Close");
  EXPECT_FALSE(Showing(UiElementType::HeroDetailedInfo));
  EXPECT_TRUE(Active(std::string(Title) + "/Buttons/Finish"));
  EXPECT_TRUE(Active(std::string(Title) + "/Buttons/Statistics"));
}

TEST_F(ResultsScreenTest, TheProfileOfALivingHeroLeavesTheResultsHidden) {
  StartLifeOnTheMainScreens();
  Tap("HeroShortInfo/Profile");
  Tap("HeroDetailedInfo/Bar/Close");
  // After a death, closing the profile gives the results their buttons back; while the hero lives,
  // the same closing must not bring that screen up.
  EXPECT_FALSE(Showing(UiElementType::Results));
  EXPECT_FALSE(Active("Results"));
}

TEST_F(ResultsScreenTest, FinishingDeletesTheAutomaticSaveBeforeTheExitAndTheListKnowsIt) {
  // The round with a save runs first, so the second round's check for an empty disk also shows
  // that the first left no file behind.
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written ? "an automatic save on disk" : "no automatic save ever written");
    LiveAndDie(1);
    const auto cycle = std::make_shared<RecordingCycle>();
    // Replaced only after the life has been lived, so the record holds nothing but what finishing
    // asks for.
    App::SetGameCycleController(cycle);
    // The save is made by running the saving state directly, since the recording cycle's own
    // TryCreateAutoSave writes nothing.
    if (written) core::SequenceSSM::CreateAndRun({std::make_shared<CreateAutoSaveState>(false, false)});
    ASSERT_EQ(AutoSaveOnDisk(), written);
    ASSERT_EQ(App::GetAllSavesController()->AutoSaveExists(), written);

    platform::LogCapture capture;
    Tap(std::string(Title) + "/Buttons/Finish");
    // The whole list is compared. A file still there would make the entry "ExitToMainMenu,
    // autosave on disk", and a recorded try at an autosave would add an entry of its own.
    EXPECT_EQ(cycle->calls, std::vector<std::string>{"ExitToMainMenu"}) << "gone from disk before the exit, and no save";
    EXPECT_FALSE(App::GetAllSavesController()->AutoSaveExists());
    for (const auto& error : capture.Errors())
      if (error.find("RichTextHelper") == std::string::npos) ADD_FAILURE() << error;
    // The recording cycle does not act on the exit, so the game is closed here before the next
    // round starts another life.
    CloseGame();
    Quit();
  }
}

TEST_F(ResultsScreenTest, ALifeSavedAfterTheDeathComesBackToTheResultsWithoutASecondDeathReport) {
  LiveAndDie(2);
  const std::string story = StoryText();
  // Story and bytes are taken while the life is still open, as CloseGame follows.
  const auto bytes = life->SaveBytes();
  CloseGame();
  // The results are hidden by hand and checked to be gone, so that finding them later proves they
  // were shown anew.
  Screens().HideUiElements(UiElementType::All, core::TransitionMode::OpenOrClose);
  Settle();
  ASSERT_FALSE(Showing(UiElementType::Results));

  life->Load(bytes);
  // The fixture's pointer is taken again after the load, so that it refers to the hero of the
  // loaded life.
  hero = life->GetHero();
  EXPECT_FALSE(Showing(UiElementType::Results)) << "the results wait for the game to be entered";
  // Entering the game session is the step that brings the results up; loading alone has just been
  // shown not to.
  core::SequenceSSM::CreateAndRun({std::make_shared<core::SetSessionState>(core::SessionState::InGame)});
  Settle();
  // The log covers the whole test, so the 2 is made of the death in LiveAndDie and the one after
  // loading. The recorder also spans both, yet holds a single report.
  EXPECT_EQ(Count(log.Infos(), "Game over."), 2) << "the loaded hero dies again for its screens";
  EXPECT_EQ(DeathReports(), 1) << "but is reported once";
  EXPECT_TRUE(Showing(UiElementType::Results | UiElementType::HeroShortInfo | UiElementType::Notifications));
  EXPECT_EQ(StoryText(), story);
  ExpectNoErrors();
}

}  // namespace
}  // namespace project::testing
