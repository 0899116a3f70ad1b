/*
 * Drives a launched game through its loading screen, consent page and new-game state and checks
 * what they leave behind, and runs the content validator over the whole database. Tests on
 * ScreensTest find the start-up already run by SetUp, while the loading-bar test sits on the bare
 * StartupWorld and launches by itself, so that its readings begin with the first frame. Screens
 * are looked up by element type through Screens(), and buttons are pressed by invoking their click
 * event directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/progress/ManualProgress.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/widgets/RoundedProgressBar.h"
#include "game/events/validation/ContentValidator.h"
#include "game/screens/LoadingPanel.h"
#include "game/screens/menu/GdprScreen.h"
#include "game/spine/startup/CreatingNewGameStateState.h"
#include "game/spine/startup/GameConfigs.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiLayout.h"
#include "tests/game/screens/StartupWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

class ScreensTest : public StartupWorld {
 protected:
  void SetUp() override { Launch(); }

  // Takes the first LoadingPanel found below the loading screen's object; with none there, at(0)
  // throws and the test stops instead of reading past the end.
  std::shared_ptr<LoadingPanel> Panel() {
    const auto loading = Screens().GetInstance<core::UIElement>(UiElementType::Loading);
    return loading->GetSceneObject()->GetComponentsInChildren<LoadingPanel>().at(0);
  }
};

TEST_F(ScreensTest, TheWholeDatabaseReadsWithEveryLayerOfTheGame) {
  const auto assets = core::AssetSystem::Instance();
  ASSERT_NE(assets, nullptr);
  const std::vector<std::string> problems = ContentValidator::CheckDatabase(*assets);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The start-up runs within one frame; the loading screen stays until its bar has risen all the way,
// then fades out over the screen the start-up ended on.
TEST_F(StartupWorld, TheStartUpsLoadingBarRisesToFullThenTheLoadingScreenFadesOut) {
  Launch();
  const auto loading = Screens().GetInstance<core::UIElement>(UiElementType::Loading)->GetSceneObject();
  const auto group = loading->GetComponent<platform::CanvasGroup>();
  const auto bar = loading->GetComponentsInChildren<core::RoundedProgressBar>().at(0);
  // The bar shows its length with two parts: the start mask while the fill is still short, and the
  // front circle once that is active. The loop below measures whichever one is showing.
  const auto fill = bar->frontCircle.Get();
  const auto start = bar->frontSemicircleMask.Get();
  struct Reading {
    float filled;
    float alpha;
  };
  std::vector<Reading> readings;
  // At most 40 frames of 0.05 s, so two seconds in all; the loop ends sooner once the loading
  // screen is inactive. A screen that stays up runs out of frames and fails the first expectation
  // after the loop.
  for (int frame = 0; frame < 40 && loading->ActiveInHierarchy(); ++frame) {
    platform::UiLayout::UpdateAll();
    Frame(0.05f);
    const auto& shown = fill->GetSceneObject()->ActiveSelf() ? fill : start;
    readings.push_back({shown->Size().x, group->alpha});
  }
  EXPECT_FALSE(loading->ActiveInHierarchy()) << "gone once faded";
  EXPECT_TRUE(Screens().IsShowing(UiElementType::Gdpr));
  // Twelve readings are 0.6 s of loading screen. With fewer, the checks on order below would prove
  // little.
  ASSERT_GE(readings.size(), 12u);
  const float track = bar->back.Get()->Size().x;
  ASSERT_GT(track, 0);
  EXPECT_LT(readings.front().filled, 0.3f * track) << "it starts low";
  // The size of the list stands for "not full yet". A fade that begins before the bar is full
  // therefore also fails the comparison with fullAt, as no index is greater than the size.
  std::size_t fullAt = readings.size();
  bool shownWhole = false;  // after its own fade in
  int fadingOut = 0;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (i > 0) EXPECT_GE(readings[i].filled, readings[i - 1].filled) << "frame " << i;
    if (fullAt == readings.size() && readings[i].filled >= track - 0.01f) fullAt = i;
    if (readings[i].alpha >= 1) shownWhole = true;
    // Alpha below 1 counts as fading out only after it has once reached 1, so the fade in is left
    // alone. That earlier reading also means i is at least 1 here, which keeps readings[i - 1] in
    // range.
    if (shownWhole && readings[i].alpha < 1) {
      EXPECT_GT(i, fullAt) << "no fade before the bar is full, frame " << i;
      EXPECT_LE(readings[i].alpha, readings[i - 1].alpha) << "frame " << i;
      // Adds one for a frame that is partly transparent. A frame at alpha 0 adds nothing, so a cut
      // straight from 1 to 0 leaves the count at zero.
      fadingOut += readings[i].alpha > 0;
    }
  }
  ASSERT_LT(fullAt, readings.size()) << "the bar reached 100 %";
  EXPECT_GE(fadingOut, 4) << "a fade, not a cut";
}

TEST_F(ScreensTest, TheLoadingPanelShowsItsBarAndCaptionOnlyWithAProgressSource) {
  const auto panel = Panel();
  const auto bar = panel->progressBar.Get();
  const auto caption = panel->text.Get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetText(), "Loading…");
  EXPECT_EQ(bar->Source(), nullptr) << "hidden at the end of the start-up, the bar dropped its source";

  // The empty context carries no progress, so the panel has nothing to show a bar for.
  Screens().ShowUiElements(UiElementType::Loading, {}, core::TransitionMode::OpenOrClose);
  EXPECT_FALSE(bar->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(caption->Enabled());

  const auto progress = std::make_shared<core::ManualProgress>();
  progress->SetProgress(0.4f, true);
  // Hidden before it is shown again, so the progress arrives with a new show and not on a screen
  // that is already open.
  Screens().HideUiElements(UiElementType::Loading, core::TransitionMode::OpenOrClose);
  Screens().ShowUiElements(UiElementType::Loading, core::UiContext(std::static_pointer_cast<core::IProgress>(progress)),
                           core::TransitionMode::OpenOrClose);
  EXPECT_TRUE(bar->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(caption->Enabled());
  EXPECT_EQ(bar->Source(), progress);
  Screens().HideUiElements(UiElementType::Loading, core::TransitionMode::OpenOrClose);
  EXPECT_EQ(bar->Source(), nullptr);
}

TEST_F(ScreensTest, TheConsentButtonsOpenTheSitesTwoPagesOverHttpsOnly) {
  const auto consent = Screens().GetInstance<GdprScreen>(UiElementType::Gdpr);
  ASSERT_NE(consent, nullptr);
  consent->termsOfServiceButton.Get()->OnClick().Invoke();
  consent->privacyPolicyButton.Get()->OnClick().Invoke();
  EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://lifesim.example.org/terms-of-service-en",
                                                        "https://lifesim.example.org/privacy-policy-en"}));

  // A site setting that is more than a host name opens nothing.
  for (const std::string site : {"http://lifesim.example.org", "evil.example/x", "user@evil.example", "evil.example:8080",
                                 "evil example", ""}) {
    // Cleared in each round, so the single error expected below belongs to this host alone. The
    // opened pages are not cleared: their count must stay at the two from the valid presses above.
    log.Clear();
    consent->siteHost = site;
    consent->termsOfServiceButton.Get()->OnClick().Invoke();
    EXPECT_EQ(opener->Opened().size(), 2u) << site;
    EXPECT_EQ(log.Errors().size(), 1u) << site;
  }
}

TEST_F(ScreensTest, ANewGameStateHoldsTheEntitiesOfTheNewGameConfiguration) {
  const auto configs = core::AssetSystem::GetObject<GameConfigs>();
  ASSERT_NE(configs, nullptr);
  const auto appTemp = core::DimensionsUtility::GetDimension(core::DimensionName::AppTemp);
  const auto newGame = appTemp->CreateEntity(configs->prodConfig);
  ASSERT_NE(newGame, nullptr);
  Game::Initialize();
  // The sequence finishes inside this call, with no frame in between, so the new game state can be
  // read straight after it.
  const auto run = core::SequenceSSM::CreateAndRun({std::make_shared<CreatingNewGameStateState>(newGame)});
  ASSERT_TRUE(run->IsCompleted());
  const auto game = Game::GameState();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(core::Dimension::Current(), game->General());
  std::vector<std::string> made;
  // An entity without a blueprint id becomes an empty name, which then shows up as a mismatch. The
  // comparison covers the order of creation as well as the names.
  for (const auto& entity : game->General()->GetAllEntities()) made.push_back(entity->BlueprintId().value_or(""));
  EXPECT_EQ(made, (std::vector<std::string>{"GameSession", "RaceManager", "AvatarsManager", "CreaturesManager", "RelationsManager",
                                            "HobbiesManager", "BodyTypeManager", "SexOrientationsManager", "LightAndDarkness",
                                            "GameEventsManager", "TurnsManager", "SkillsManager", "JobsManager", "ItemsManager",
                                            "ShopsManager", "School", "Courses", "ProblemsManager"}));
  EXPECT_TRUE(game->Temp()->GetAllEntities().empty());

  // A configuration without a list makes an empty game; each new game state replaces the last.
  const auto bare = appTemp->CreateEntity("Person");
  core::SequenceSSM::CreateAndRun({std::make_shared<CreatingNewGameStateState>(bare)});
  ASSERT_NE(Game::GameState(), game);
  EXPECT_TRUE(Game::GameState()->General()->GetAllEntities().empty());
}

}  // namespace
}  // namespace project::testing
