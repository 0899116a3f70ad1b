/*
 * Checks where a world view puts the ground and its markers on the screen for a camera looking
 * straight down. The fixture lays out one fixed scene, and the tests compare the draw commands
 * with rectangles worked out by hand, then cast a ray through the same scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Quaternion.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/camera/WorldMarker.h"
#include "platform/ui/camera/WorldView.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/platform/ui/UiTestTree.h"

namespace platform {
namespace {

// Compares to a hundredth of a pixel, since positions pass through a rotation and a projection in
// floating point.
void ExpectRect(const Rect& actual, const Rect& expected) {
  constexpr float tolerance = 1e-2f;
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// A camera straight above the origin: 500 pixels of height show 20 units, so a unit is 25 pixels and
// the ground's origin is the screen's centre (500, 250), screen y (downwards) running against world z.
class WorldViewTest : public testing::UiTest {
 protected:
  WorldViewTest() {
    const auto cameraObject = SceneObject::Create("WorldCamera");
    cameraObject->GetTransform().SetPosition({0, 10, 0});
    cameraObject->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 10;
    // Anchors from {0, 0} to {1, 1} with no extra size stretch the view over the whole canvas.
    view = Panel("World", canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<WorldView>();
    view->groundMin = {-4, -2};
    view->groundMax = {4, 6};
    const auto house = SceneObject::Create("House");
    house->GetTransform().SetPosition({2, 0, 1});
    house->AddComponent<WorldMarker>()->size = 2;
    harness.Layout();
  }

  std::shared_ptr<Camera> camera;
  std::shared_ptr<WorldView> view;
};

TEST_F(WorldViewTest, GroundAndMarkersAreDrawnWhereTheCameraSeesThem) {
  auto commands = harness.Draw();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, DrawKind::SolidRect);
  // Ground x from -4 to 4 gives 500 - 100 = 400 to 600. Its far edge, z = 6, gives the top: 250 -
  // 150 = 100, and z = -2 gives the bottom, 300.
  ExpectRect(commands[0].rect, {400, 100, 200, 200});
  EXPECT_EQ(commands[1].source, "House");
  // The house at x 2, z 1 has its centre at (550, 225); size 2 is 50 pixels, so the corner lies 25
  // pixels up and left of it.
  ExpectRect(commands[1].rect, {525, 200, 50, 50});

  camera->orthographicSize = 5;  // closer: twice the pixels a unit
  commands = harness.Draw();
  ASSERT_EQ(commands.size(), 2u);
  // At 50 pixels a unit the centre moves to (600, 200) and the marker is 100 pixels wide.
  ExpectRect(commands[1].rect, {550, 150, 100, 100});

  camera->SetEnabled(false);
  EXPECT_TRUE(harness.Draw().empty()) << "a camera turned off shows no world";
}

TEST_F(WorldViewTest, TheWorldTakesNoRaysSoGesturesOverItReachTheCamera) {
  // The point lies inside the drawn ground, and the canvas has a raycaster, so an empty result
  // means that the view itself is not a target.
  EXPECT_TRUE(EventSystem::RaycastAll({500, 250}).empty());
}

}  // namespace
}  // namespace platform
