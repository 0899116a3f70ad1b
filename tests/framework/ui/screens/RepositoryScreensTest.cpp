/*
 * Loads the repository's own scenes, opens real screens by type and checks both their anchors and
 * the drawn pixels while the transitions run. For one picture the engine ticks first, then the
 * layout is updated, then the frame is drawn and saved, so the pixels match the animation's latest
 * state. Loading progress is set by hand, which lets the bar's fill be read at fixed points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/ui/screens/UiManager.h"
#include "framework/ui/widgets/RoundedProgressBar.h"
#include "platform/engine/assets/SceneFiles.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawWalk.h"
#include "platform/ui/UiLayout.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/ScreenshotRenderer.h"

namespace core::testing {
namespace {

// The first scene of the repository's data, with its screen manager and the screens it registers.
class RepositoryScreensTest : public RepositoryDataWorld {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so the tests can use manager without a null
    // check.
    ASSERT_GE(platform::SceneFiles::RegisterAll(engine.Scenes(), LIFESIM_DATA_DIR), 2);
    engine.Scenes().LoadSceneAsync("Game");
    // The scene is requested asynchronously; the manager is looked up after this tick.
    engine.Tick(0.016f);
    manager = UiManager::Instance();
    ASSERT_NE(manager, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    manager->Initialize();
  }

  std::shared_ptr<UiManager> manager;
};

TEST_F(RepositoryScreensTest, TheFirstSceneOpensItsScreensByTypeAndTheyAnimateIn) {
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // The size must equal the renderer's 540 by 960, or the pixel positions below would miss the
  // layout.
  platform::Screen::SetSize(540, 960);
  manager->ShowUiElements(UiElementType::BackgroundPurple | UiElementType::StartMenu, {}, TransitionMode::OpenOrClose);
  EXPECT_EQ(manager->WhatIsShowingFrom(UiElementType::All), UiElementType::BackgroundPurple | UiElementType::StartMenu);
  const auto menu = manager->GetInstance<UIElement>(UiElementType::StartMenu)->GetSceneObject()->GetComponent<platform::RectTransform>();
  // An anchor of 1 puts the menu's left edge on its parent's right edge; it slides to 0.
  EXPECT_FLOAT_EQ(menu->anchorMin.x, 1) << "the menu enters from the right";
  manager->ShowUiElements(UiElementType::Loading, {}, TransitionMode::OpenOrClose);
  EXPECT_TRUE(manager->IsShowing(UiElementType::Loading));
  const auto loading = manager->GetInstance<UIElement>(UiElementType::Loading)->GetSceneObject();
  const auto bar = loading->GetComponentsInChildren<RoundedProgressBar>().at(0);
  const auto progress = SetLoadingProgressState::GetManualProgress();
  progress->SetProgress(0.05f, true);
  bar->SetProgressSource(progress, false);

  // The byte channels become int before the subtraction, so a negative difference works. A channel
  // may be off by 9 but not by 10.
  const auto near = [](SDL_Color pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) < 10 && std::abs(pixel.g - g) < 10 && std::abs(pixel.b - b) < 10;
  };
  ScreenshotRenderer renderer(540, 960);
  // A step is 0.05 s, so 2 frames are 0.1 s and 10 more bring the total to 0.6 s.
  const auto frame = [&](int frames, const std::string& name) {
    for (int i = 0; i < frames; ++i) engine.Tick(0.05f);
    platform::UiLayout::UpdateAll();
    renderer.DrawFrame();
    renderer.Save(name);
  };
  // Half way: the loading panel half faded in, the menu sliding.
  frame(2, "FirstSceneScreensHalfWay");
  const SDL_Color panel = renderer.Pixel(270, 470);
  // The background's red is 0x3B (59) and the finished panel's is 0xF5 (245), so a value between
  // 79 and 225 is clearly a blend of both.
  EXPECT_GT(panel.r, 0x3B + 20);
  EXPECT_LT(panel.r, 0xF5 - 20) << "half faded in";
  EXPECT_GT(menu->anchorMin.x, 0);
  EXPECT_LT(menu->anchorMin.x, 1);

  // The bar follows the loading progress.
  progress->SetProgress(0.6f, false);
  frame(10, "FirstSceneScreens");
  EXPECT_FLOAT_EQ(menu->anchorMin.x, 0);
  EXPECT_TRUE(near(renderer.Pixel(10, 10), 0x3B, 0x2A, 0x63)) << "the background fills the screen";
  EXPECT_TRUE(near(renderer.Pixel(270, 470), 0xF5, 0xF7, 0xFA)) << "the loading panel is on top";
  // Three points at one height bracket the fill: 100 and 300 show the bar's colour and 400 the
  // track's, so the fill ends between 300 and 400.
  EXPECT_TRUE(near(renderer.Pixel(100, 498), 0x2F, 0x6F, 0xD0)) << "its bar is filled from the left";
  EXPECT_TRUE(near(renderer.Pixel(300, 498), 0x2F, 0x6F, 0xD0)) << "to 60 %";
  EXPECT_TRUE(near(renderer.Pixel(400, 498), 0xCB, 0xD2, 0xD9));

  manager->HideUiElements(UiElementType::All, TransitionMode::OpenOrClose);
  // Screens count as hidden as soon as the call returns, with no tick for the closing transition.
  EXPECT_EQ(manager->WhatIsShowingFrom(UiElementType::All), UiElementType::None);
  bar->RemoveProgress();
}

}  // namespace
}  // namespace core::testing
