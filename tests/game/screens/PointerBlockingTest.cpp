#include <gtest/gtest.h>

#include <string>

#include "framework/services/progress/SetLoadingProgressState.h"
#include "tests/game/screens/CycleWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

using PointerBlockingTest = CycleWorld;

// The first run's consent screen is made while the splash and the loading screen still cover it: a
// click where its accept button is must not accept the terms the player cannot see yet.
TEST_F(PointerBlockingTest, TheStartUpsCoversSwallowAClickOnTheConsentUnderThem) {
  preferences->SetInt(std::string(AppStartup::IsGdprAccepted), 0);
  engine.Scenes().LoadSceneAsync("Splash");
  Wait(0.5f);
  ASSERT_NE(engine.Scenes().GetSceneByName("Splash"), nullptr);
  ASSERT_EQ(Showing(), UiElementType::Gdpr);
  const platform::Vector2 accept = harness.CenterOf("UiManager/ExpandedSafe/Gdpr/Page/Content/Card/Accept");
  harness.TapAt(accept);
  EXPECT_EQ(preferences->GetInt(std::string(AppStartup::IsGdprAccepted), 0), 0) << "the start-up's covers are on top";
  Wait(3.0f);
  ASSERT_EQ(engine.Scenes().GetSceneByName("Splash"), nullptr);
  harness.TapAt(accept);
  EXPECT_EQ(preferences->GetInt(std::string(AppStartup::IsGdprAccepted), 0), 1) << "once it is gone the button answers";
}

TEST_F(PointerBlockingTest, TheLoadingPanelSwallowsEveryClickBelowIt) {
  Start();
  int sessions = 0;
  Cycle()->OnSessionStart().Subscribe([&sessions](platform::Unit) { ++sessions; });
  const std::shared_ptr<core::IProgress> progress = core::SetLoadingProgressState::GetManualProgress();
  Screens().ShowUiElements(UiElementType::Loading, core::UiContext(progress), core::TransitionMode::OpenOrClose);
  // "New life" lies outside the panel's own card, on the part of the screen the panel only covers.
  harness.Tap(std::string(StartMenuPath) + "/Page/Content/Buttons/NewGame");
  Wait(2.0f);
  EXPECT_EQ(sessions, 0);
  Screens().HideUiElements(UiElementType::Loading, core::TransitionMode::OpenOrClose);
  Wait(2.0f);
  harness.Tap(std::string(StartMenuPath) + "/Page/Content/Buttons/NewGame");
  Wait(2.0f);
  EXPECT_EQ(sessions, 1);
}

}  // namespace
}  // namespace project::testing
