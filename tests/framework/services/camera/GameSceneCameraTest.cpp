/*
 * Loads the real "Game" scene from the data folder and drives its world camera through one long
 * scenario. A CameraController is published through CameraControllerLookup, initialized and
 * activated, and a further frame lets the scene's camera targets register with it. The zoom range,
 * a swipe and the input state are then checked in turn. The steps share one engine and one
 * controller, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/input/InputController.h"
#include "framework/services/input/RestrictedInputModule.h"
#include "platform/engine/assets/SceneFiles.h"
#include "platform/ui/Screen.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/gestures/TouchGestures.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using GameSceneCamera = RepositoryDataWorld;

TEST_F(GameSceneCamera, TheFirstSceneCarriesAWorldCameraThatPansZoomsAndFindsItsTargets) {
  platform::Screen::SetSize(1080, 1920);
  platform::SceneFiles::RegisterAll(engine.Scenes(), LIFESIM_DATA_DIR);
  engine.Scenes().LoadSceneAsync("Game");
  // The load is asynchronous, so a frame has to run before the errors and the scene's objects are
  // looked at.
  engine.Tick(0.016f);
  // The screen manager, the texts' colours, the world effects, the developer panel and the start-up
  // object are kinds of the layers above, which this one does not register.
  for (const auto& error : log.Errors()) {
    // An error passes when its whole text equals the message for one of the listed kinds in this
    // scene file. Any other error fails the test, while a listed kind that logs nothing does not.
    bool known = false;
    for (const std::string kind : {"UiManager", "AppInitializer", "RichTextHelper", "EffectsManager", "WorldSpaceEffects", "TechUi", "TechButton", "DraftFpsCounter"})
      known = known || error == "Unknown component kind '" + kind + "' in " + std::string(LIFESIM_DATA_DIR) + "/scenes/Game.json";
    EXPECT_TRUE(known) << error;
  }
  const auto gestures = platform::SceneObject::Create("Gestures")->AddComponent<platform::TouchGestures>();

  const auto controller = std::make_shared<CameraController>();
  // The lambda holds a shared pointer, so the lookup keeps the controller alive until the source
  // is reset at the end.
  CameraControllerLookup::SetSource([controller] { return controller; });
  controller->Initialize();
  ASSERT_NE(controller->GetCamera(), nullptr);
  ASSERT_NE(controller->MovementController(), nullptr);
  ASSERT_NE(controller->ZoomController(), nullptr);
  controller->Activate();
  engine.Tick(0.016f);
  EXPECT_NE(controller->GetCameraTarget("Home"), nullptr) << "targets register as they start";

  const auto zoom = controller->ZoomController();
  EXPECT_EQ(zoom->_zoom, platform::Vector2(6, 20));
  // With a zoom range of 6 to 20 the span is 14, so the expected factor is 6 / 14, about 0.43.
  EXPECT_NEAR(zoom->CurrentZoomFactor(), 6.0f / 14, 1e-5f);
  EXPECT_NEAR(controller->PointInPlane().z, 0, 1e-3f) << "the camera looks at the middle of the world";

  const auto movement = controller->MovementController();
  // The finger moves 500 of the 1080 pixels to the right. The 300 frames of 1/60 s then give the
  // camera five seconds to move and settle before its position is read.
  gestures->PublishSwipeStart({{540, 960}, {540, 960}, 1});
  gestures->PublishSwipe({{540, 960}, {1040, 960}, 1});
  for (int frame = 0; frame < 300; ++frame) engine.Tick(1.0f / 60);
  EXPECT_LT(controller->PointInPlane().x, -5) << "a swipe to the right shows what lies to the left";
  EXPECT_GE(controller->GetCamera()->GetSceneObject()->GetTransform().Position().x, -40) << "within the bounds";

  const auto input = engine.Scenes().FindFirstObjectOfType<InputController>();
  ASSERT_NE(input, nullptr);
  EXPECT_FALSE(input->IsRestricted());
  ASSERT_NE(input->RestrictedModule(), nullptr);
  EXPECT_FALSE(input->RestrictedModule()->Enabled()) << "input starts regular";
  CameraControllerLookup::SetSource(nullptr);
}

}  // namespace
}  // namespace core::testing
