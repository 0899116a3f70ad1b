/*
 * Shows a background and a logo placed for the screen's size while the game scene loads over them.
 * OnStarted measures and then places, in that order, because Place reads the sizes that Measure
 * stores. OnFrameUpdate then waits a frame, starts the load and polls it; disabling the component
 * at the end hides both images.
 */
#include "game/screens/splash/LoadGameSceneV2.h"

#include "game/screens/splash/LoadGameScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace project {

namespace {

// Placed from the top left of the screen, in pixels.
void PlaceTopLeft(platform::Image& image, float x, float y, float w, float h) {
  const auto rect = image.GetSceneObject()->GetComponent<platform::RectTransform>();
  if (!rect) return;
  // Both anchors and the pivot sit in the top left corner, so sizeDelta is the full size. The y
  // axis points up, hence the minus: 937 down becomes -937.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {0, 1};
  rect->pivot = {0, 1};
  rect->anchoredPosition = {x, -y};
  rect->sizeDelta = {w, h};
  image.SetEnabled(true);
}

}  // namespace

void LoadGameSceneV2::Measure() {
  width = platform::Screen::Width();
  height = platform::Screen::Height();
  // A zero width gives ratio 0 and so takes the height branch, with no division by zero.
  const double ratio = width > 0 ? static_cast<double>(height) / width : 0;
  // A 1440 × 3200 screen has ratio 2.22 and scale 1440 / 1080 = 1.33, so the logo is 432 wide at x
  // 504. A 1536 × 2048 screen has ratio 1.33 and scale 2048 / 1920 = 1.07.
  const float scale = ratio > 1.76 ? static_cast<float>(width) / 1080 : static_cast<float>(height) / 1920;
  offsetX = refOffsetX * scale;
  offsetY = refOffsetY * scale;
  logoWidth = refLogoWidth * scale;
  logoHeight = refLogoHeight * scale;
}

void LoadGameSceneV2::OnStarted() {
  Measure();
  Place();
}

void LoadGameSceneV2::OnFrameUpdate() {
  if (!waitedFrame) {
    waitedFrame = true;
    return;
  }
  // The pointer doubles as the mark that the load has begun, so it is requested once.
  if (!loading) {
    loading = platform::Engine::Current().Scenes().LoadSceneAsync(LoadGameScene::GameSceneName, platform::LoadSceneMode::Additive);
    loading->OnCompleted([] {
      auto& scenes = platform::Engine::Current().Scenes();
      if (const auto game = scenes.GetSceneByName(LoadGameScene::GameSceneName)) scenes.SetActiveScene(game);
    });
    return;
  }
  if (loading->IsDone()) SetEnabled(false);
}

void LoadGameSceneV2::OnDisabled() {
  if (const auto image = background.Get()) image->SetEnabled(false);
  if (const auto image = logo.Get()) image->SetEnabled(false);
}

void LoadGameSceneV2::Place() {
  if (const auto image = background.Get()) PlaceTopLeft(*image, 0, 0, static_cast<float>(width), static_cast<float>(height));
  if (const auto image = logo.Get()) {
    image->preserveAspect = true;
    PlaceTopLeft(*image, offsetX, offsetY, logoWidth, logoHeight);
  }
}

void LoadGameSceneV2::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("background", background);
  visitor.Field("logo", logo);
  visitor.Field("displayTime", displayTime);
}

}  // namespace project
