#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/ui/screens/UiManager.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/StartupWorld.h"

namespace project::testing {
namespace {

// The first scene of the repository's data, with its screen manager and the screens it registers; the
// start-up object is held back so the test opens the screens itself.
class FirstSceneScreensTest : public StartupWorld {
 protected:
  void SetUp() override {
    App::SetInited(true);
    Launch();
    manager = core::UiManager::Instance();
    ASSERT_NE(manager, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    manager->Initialize();
  }

  std::shared_ptr<core::UiManager> manager;
};

TEST_F(FirstSceneScreensTest, TheFirstSceneOpensItsScreensByTypeAndTheyAnimateIn) {
  using core::UiElementType;
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  manager->ShowUiElements(UiElementType::BackgroundPurple | UiElementType::StartMenu, {}, core::TransitionMode::OpenOrClose);
  EXPECT_EQ(manager->WhatIsShowingFrom(UiElementType::All), UiElementType::BackgroundPurple | UiElementType::StartMenu);
  // The menu's page enters from the right over its sky, which stays put.
  const auto menu = platform::SceneObjectPath::Find(manager->GetInstance<core::UIElement>(UiElementType::StartMenu)->GetSceneObject(), "Page")
                        ->GetComponent<platform::RectTransform>();
  EXPECT_FLOAT_EQ(menu->anchorMin.x, 1) << "the menu enters from the right";
  const auto progress = core::SetLoadingProgressState::GetManualProgress();
  progress->SetProgress(0.05f, true);
  manager->ShowUiElements(UiElementType::Loading, core::UiContext(std::static_pointer_cast<core::IProgress>(progress)),
                          core::TransitionMode::OpenOrClose);
  EXPECT_TRUE(manager->IsShowing(UiElementType::Loading));

  const auto near = [](SDL_Color pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) < 10 && std::abs(pixel.g - g) < 10 && std::abs(pixel.b - b) < 10;
  };
  core::testing::ScreenshotRenderer renderer(540, 960);
  const auto frame = [&](int frames, const std::string& name) {
    for (int i = 0; i < frames; ++i) Frame(0.05f);
    platform::UiLayout::UpdateAll();
    renderer.DrawFrame();
    renderer.Save(name);
  };
  // Half way: the menu sliding under the loading screen, which covers it with the same sky.
  frame(2, "FirstSceneScreensHalfWay");
  EXPECT_TRUE(near(renderer.Pixel(10, 10), 140, 199, 242)) << "the sky";
  EXPECT_GT(menu->anchorMin.x, 0);
  EXPECT_LT(menu->anchorMin.x, 1);

  // The bar rises to the loading progress.
  progress->SetProgress(0.6f, false);
  frame(20, "FirstSceneScreens");
  EXPECT_FLOAT_EQ(menu->anchorMin.x, 0);
  EXPECT_TRUE(near(renderer.Pixel(10, 10), 140, 199, 242)) << "the sky fills the screen";
  // The bar, 360 pixels from x 90 and 18 high about y 600, is filled from the left to 60 %.
  EXPECT_TRUE(near(renderer.Pixel(100, 600), 0x2F, 0x6F, 0xD0)) << "its bar is filled from the left";
  EXPECT_TRUE(near(renderer.Pixel(300, 600), 0x2F, 0x6F, 0xD0)) << "to 60 %";
  EXPECT_FALSE(near(renderer.Pixel(400, 600), 0x2F, 0x6F, 0xD0));
  EXPECT_GT(renderer.Pixel(400, 600).r, 200) << "the track is light";

  manager->HideUiElements(UiElementType::All, core::TransitionMode::OpenOrClose);
  EXPECT_EQ(manager->WhatIsShowingFrom(UiElementType::All), UiElementType::None);
}

}  // namespace
}  // namespace project::testing
