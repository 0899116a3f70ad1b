#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/screens/UiManager.h"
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
    ASSERT_GE(platform::SceneFiles::RegisterAll(engine.Scenes(), LIFESIM_DATA_DIR), 2);
    engine.Scenes().LoadSceneAsync("Game");
    engine.Tick(0.016f);
    manager = UiManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Initialize();
  }

  std::shared_ptr<UiManager> manager;
};

TEST_F(RepositoryScreensTest, TheFirstSceneOpensItsScreensByType) {
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  manager->ShowUiElements(UiElementType::BackgroundPurple | UiElementType::StartMenu, {}, TransitionMode::OpenOrClose);
  EXPECT_EQ(manager->WhatIsShowingFrom(UiElementType::All), UiElementType::BackgroundPurple | UiElementType::StartMenu);
  manager->ShowUiElements(UiElementType::Loading, {}, TransitionMode::OpenOrClose);
  EXPECT_TRUE(manager->IsShowing(UiElementType::Loading));

  platform::Screen::SetSize(540, 960);
  platform::UiLayout::UpdateAll();
  ScreenshotRenderer renderer(540, 960);
  platform::UiDrawWalk::Draw(renderer);
  renderer.Save("FirstSceneScreens");
  const auto near = [](SDL_Color pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) < 8 && std::abs(pixel.g - g) < 8 && std::abs(pixel.b - b) < 8;
  };
  EXPECT_TRUE(near(renderer.Pixel(10, 10), 0x3B, 0x2A, 0x63)) << "the background fills the screen";
  EXPECT_TRUE(near(renderer.Pixel(270, 470), 0xF5, 0xF7, 0xFA)) << "the loading panel is on top";
  EXPECT_TRUE(near(renderer.Pixel(100, 498), 0x2F, 0x6F, 0xD0)) << "its bar is filled from the left";
  EXPECT_TRUE(near(renderer.Pixel(400, 498), 0xCB, 0xD2, 0xD9));

  manager->HideUiElements(UiElementType::All, TransitionMode::OpenOrClose);
  EXPECT_EQ(manager->WhatIsShowingFrom(UiElementType::All), UiElementType::None);
}

}  // namespace
}  // namespace core::testing
