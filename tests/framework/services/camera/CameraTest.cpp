/*
 * Drives the world camera through gestures, tweens and a state machine, and reads the result from
 * its transform and orthographic size. Gestures are published directly on TouchGestures; the
 * movement and zoom components react by changing status, target or size, and harness frames carry
 * the motion out. The focus tests add a target object and run a focus state inside a sequence
 * machine; that state is handed no camera, and the fixture publishes the controller through
 * CameraControllerLookup. The expected numbers depend on the frame length, so step sizes and frame
 * counts belong to the expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/camera/CameraMovementController.h"
#include "framework/services/camera/CameraTarget.h"
#include "framework/services/camera/CameraTargetsTags.h"
#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/camera/FocusCameraOnSceneObjectState.h"
#include "framework/services/camera/ICameraFocus.h"
#include "framework/services/camera/UiActionViewCamera.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/gestures/TouchGestures.h"
#include "tests/framework/services/statemachine/ScriptedStates.h"
#include "tests/platform/ui/UiTestTree.h"

namespace core {
namespace {

using platform::Vector2;
using platform::Vector3;
using Status = CameraMovementController::enumStatus;

// Compares within 0.001, since rotations and eased motion leave rounding errors. The checks are
// not fatal, so one failure still reports the other axes.
void ExpectNear(Vector3 actual, Vector3 expected, const char* why = "") {
  constexpr float tolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, tolerance) << why;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << why;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << why;
}

// A world camera looking straight down from (0, 10, 0): on the 1000 × 500 screen, 500 pixels show
// 20 units of ground (orthographic size 10), so one pixel is 0.04 units; screen x runs along world x
// and screen y along world z. Its clip range puts it 20 above the ground once activated; it zooms
// between sizes 5 and 15. A UI panel covers the screen's bottom left corner.
class CameraTest : public platform::testing::UiTest {
 protected:
  CameraTest() {
    gestures = platform::SceneObject::Create("Gestures")->AddComponent<platform::TouchGestures>();
    Box("Panel", canvasObject, {0, 0, 200, 200});
    cameraObject = platform::SceneObject::Create("WorldCamera");
    cameraObject->GetTransform().SetPosition({0, 10, 0});
    cameraObject->GetTransform().SetRotation(platform::Quaternion::Euler(90, 0, 0));
    camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographicSize = 10;
    camera->nearClipPlane = 0;
    camera->farClipPlane = 40;
    movement = cameraObject->AddComponent<CameraMovementController>();
    zoom = cameraObject->AddComponent<CameraZoomController>();
    // Limits and starting size are set before activation. Size 10 lies halfway between them, (10 -
    // 5) / (15 - 5), which gives the zoom factor of 0.5.
    zoom->_zoom = {5, 15};
    controller = std::make_shared<CameraController>();
    // The lambda keeps its own shared pointer instead of capturing this, so the controller lives
    // as long as the source is set.
    CameraControllerLookup::SetSource([held = controller] { return held; });
    harness.Layout();
    controller->Initialize();
    controller->Activate();
  }
  // Drops the lookup's share of the controller; otherwise a later test could find this one's
  // camera.
  ~CameraTest() override { CameraControllerLookup::SetSource(nullptr); }

  Vector3 Position() const { return cameraObject->GetTransform().Position(); }
  // The ground point the view is centred on, unlike Position, which is the camera's own place 20
  // units above it.
  Vector3 Centre() const { return movement->CalculateFocusedPoint(*camera); }
  void Frames(int count) { harness.Frames(count, 1.0f / 60); }
  // Publishes a start without displacement, then one move. No end is published, so a test that
  // wants the glide has to send it.
  void Swipe(Vector2 from, Vector2 to, int touches = 1) {
    gestures->PublishSwipeStart({from, from, touches});
    gestures->PublishSwipe({from, to, touches});
  }

  std::shared_ptr<platform::TouchGestures> gestures;
  std::shared_ptr<platform::SceneObject> cameraObject;
  std::shared_ptr<platform::Camera> camera;
  std::shared_ptr<CameraMovementController> movement;
  std::shared_ptr<CameraZoomController> zoom;
  std::shared_ptr<CameraController> controller;
};

TEST_F(CameraTest, ActivationPutsTheCameraHalfItsClipRangeAboveTheGroundItShows) {
  ExpectNear(Position(), {0, 20, 0});
  EXPECT_TRUE(movement->ListeningEvents());
  EXPECT_TRUE(zoom->ListeningEvents());
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 0.5f);
  ExpectNear(controller->PointInPlane(), {0, 0, 0});
  // The view reaches 10 units up and down, and twice that sideways on a screen twice as wide as
  // high. So 19.9 and 9.9 are just inside, 20.1 just outside.
  EXPECT_TRUE(controller->PositionIsVisible({19.9f, 0, 9.9f}));
  EXPECT_FALSE(controller->PositionIsVisible({20.1f, 0, 0}));
}

TEST_F(CameraTest, SwipeKeepsTheGroundUnderTheFingerAndEasesThere) {
  Swipe({500, 250}, {600, 300});
  EXPECT_EQ(movement->status, Status::SWIPE);
  // The finger moved (100, 50) pixels, or (4, 2) units at 0.04 each. The camera goes the opposite
  // way, hence the minus signs, and keeps its height.
  ExpectNear(movement->targetPosition, {-4, 20, -2});
  Frames(1);
  ExpectNear(Position(), {-1, 20, -0.5f}, "a quarter of the way at 15 per second and 60 frames");
  Frames(60);
  ExpectNear(Position(), {-4, 20, -2});
  // The finger started at the screen's centre, above the origin. With the view centred on (-4,
  // -2), the finger's new place 4 units right and 2 up is again the origin.
  ExpectNear(platform::Vector3{Centre().x + 100 * 0.04f, 0, Centre().z + 50 * 0.04f}, {0, 0, 0}, "the ground point the finger took is under it again");

  gestures->PublishSwipe({{500, 250}, {700, 300}, 2});
  ExpectNear(movement->targetPosition, {-4, 20, -2}, "two fingers do not pan");

  movement->Axis = CameraMovementController::enumAxis::VERTICAL;
  Swipe({500, 250}, {600, 300});
  // No frame has run since the swipe, so Position is still (-4, 20, -2) and the target becomes
  // (-4, 20, -4): the 100 pixels sideways are ignored.
  ExpectNear(movement->targetPosition, Position() - Vector3{0, 0, 2}, "only the swipe's vertical part counts");
}

TEST_F(CameraTest, SwipeStartedOnTheUiPansNothingButItsEndStillGlides) {
  // The start at (100, 100) lies on the panel, and that decides: leaving the panel later in the
  // same swipe does not turn it into a pan.
  Swipe({100, 100}, {600, 300});
  Frames(10);
  ExpectNear(Position(), {0, 20, 0});
  gestures->PublishSwipeEnd({{100, 100}, {600, 300}, 1});
  EXPECT_EQ(movement->status, Status::INTERTIA);
  Frames(1);
  EXPECT_EQ(movement->status, Status::NONE) << "no displacement to fade from";
  ExpectNear(Position(), {0, 20, 0});
}

TEST_F(CameraTest, InertiaFadesEachFrameAndStopsBelowTheThreshold) {
  movement->status = Status::INTERTIA;
  // Set by hand so that the glide begins with a known step of exactly 1 unit.
  movement->lastMove = {1, 0, 0};
  float expectedX = 0;
  float length = 1;
  int frames = 0;
  // The cap of 100 keeps the test from hanging should the glide not stop.
  while (movement->status == Status::INTERTIA && frames < 100) {
    Frames(1);
    ++frames;
    // The order mirrors the component: the frame moves by the present step and shortens it
    // afterwards, so the first frame covers a full unit. The factor is 1 - 5/60 = 11/12; after 34
    // frames the step is about 0.052, after 35 about 0.048, and the camera has travelled roughly
    // 11.4 units.
    expectedX += length;
    length *= 1 - 5.0f / 60;
    EXPECT_NEAR(movement->lastMove.x, length, 1e-4f);
  }
  EXPECT_EQ(frames, 35) << "(11/12)^35 is the first power below 0.05";
  EXPECT_NEAR(Position().x, expectedX, 1e-3f);
  Frames(5);
  EXPECT_NEAR(Position().x, expectedX, 1e-3f);
}

TEST_F(CameraTest, BoundsClampTheCameraOnMovingFramesOnly) {
  const auto leftBottom = platform::SceneObject::Create("LeftBottom");
  leftBottom->GetTransform().SetPosition({-2, 0, -3});
  const auto rightTop = platform::SceneObject::Create("RightTop");
  rightTop->GetTransform().SetPosition({2, 0, 3});
  // The corners limit x to -2..2 and z to -3..3; their height of 0 does not pull the camera down.
  controller->SetBounds(leftBottom, rightTop);

  controller->FocusOn({10, 0, -10});
  Frames(3);
  ExpectNear(Position(), {10, 20, -10}, "a focus ignores the bounds until the camera moves");
  movement->status = Status::INTERTIA;
  movement->lastMove = {1, 0, 1};
  // The step leads to (11, -9), outside on both axes, and the clamp brings it to (2, -3) within
  // the same frame.
  Frames(1);
  ExpectNear(Position(), {2, 20, -3});
}

TEST_F(CameraTest, PinchZoomsWithinItsLimitsAndSuspendsSwipes) {
  const Vector2 centre{500, 250};
  gestures->PublishPinch(-375, centre);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15) << "closing fingers widen the view by half the range";
  EXPECT_FALSE(movement->ListeningEvents()) << "a pinch never pans";
  Swipe({500, 250}, {900, 250});
  EXPECT_EQ(movement->status, Status::NONE);

  // Both ends clamp: closing further stays at 15, where the factor is 1, and the huge opening
  // pinch after it stops at 5, where the factor is 0.
  gestures->PublishPinch(-100, centre);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15);
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1);
  gestures->PublishPinch(3000, centre);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 0);
  // The end of the pinch is what lets swipes through again; until it arrives the movement stays
  // deaf.
  gestures->PublishPinchEnd();
  EXPECT_TRUE(movement->ListeningEvents());

  gestures->PublishPinch(-375, {100, 100});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "a pinch over the UI zooms nothing";
  // The pinch over the panel is turned down before it suspends swipes, so no end is needed to
  // restore them.
  EXPECT_TRUE(movement->ListeningEvents());

  zoom->DisableZoom();
  gestures->PublishPinch(-375, centre);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

TEST_F(CameraTest, SpeedBasedZoomEndsAtTheLimitOverTheRequestedDistance) {
  controller->SetZoomSpeedBased(30, 5);  // 10 → 30 at 5 a second: 4 s, stopped at 15
  // At 3.9 s the size is just short of 15, although 5 a second would cover those 5 units in one.
  // The 4 s follow from the requested distance to 30 and are kept for the shortened way.
  harness.Frames(39, 0.1f);
  EXPECT_LT(camera->orthographicSize, 15);
  EXPECT_GT(camera->orthographicSize, 14.9f);
  // Two frames instead of one, so that rounding in the summed 0.1 steps cannot leave the tween
  // just short of 4 s.
  harness.Frames(2, 0.1f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15);
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1);
}

TEST_F(CameraTest, TargetsAreFoundByTagWhileTheyLive) {
  const auto home = platform::SceneObject::Create("Home");
  home->AddComponent<CameraTarget>()->cameraTargetTag = "Home";
  EXPECT_EQ(controller->GetCameraTarget("Home"), nullptr);
  // A target can be found after its first frame, not from the moment it is added.
  Frames(1);
  ASSERT_NE(controller->GetCameraTarget("Home"), nullptr);
  EXPECT_EQ(controller->GetCameraTarget("Home")->GetSceneObject(), home);
  // Removal needs no frame: the lookup right after the destruction already gives null.
  home->Destroy();
  EXPECT_EQ(controller->GetCameraTarget("Home"), nullptr);
}

// The secondary camera: found by the controller, it keeps 50 units from the ground point it shows,
// switches on centred on the point it is given, and off again.
TEST_F(CameraTest, TheActionViewCameraShowsAPointCloselyAndSwitchesOff) {
  EXPECT_EQ(controller->GetUiActionViewCamera(), nullptr);
  const auto object = platform::SceneObject::Create("ActionView");
  object->GetTransform().SetPosition({0, 30, 0});
  object->GetTransform().SetRotation(platform::Quaternion::Euler(90, 0, 0));
  const auto ownCamera = object->AddComponent<platform::Camera>();
  // Switched off before its first frame, so that the world camera remains the main one.
  ownCamera->SetEnabled(false);
  const auto view = object->AddComponent<UiActionViewCamera>();
  Frames(1);
  ExpectNear(object->GetTransform().Position(), {0, 50, 0}, "at its distance once started");
  EXPECT_EQ(platform::Camera::Main(), camera) << "the switched-off view does not take the world's place";
  // The fixture initialized the controller before this view existed; initializing again is what
  // makes it look the view up.
  controller->Initialize();
  ASSERT_EQ(controller->GetUiActionViewCamera(), view);

  view->Activate({3, 0, 4}, 7);
  EXPECT_TRUE(ownCamera->Enabled());
  EXPECT_FLOAT_EQ(ownCamera->orthographicSize, 7);
  ExpectNear(object->GetTransform().Position(), {3, 50, 4});
  view->Activate({0, 0, 0}, 0);
  EXPECT_FLOAT_EQ(ownCamera->orthographicSize, 7) << "a size of 0 keeps the camera's";
  // The height passed in, 20, gives way to the view's own distance of 50, while x and z are kept.
  ExpectNear(view->SetCameraPosition({10, 20, -10}), {10, 50, -10});
  view->Lock();
  EXPECT_TRUE(view->IsLocked());
  view->Unlock();
  view->Deactivate();
  EXPECT_FALSE(ownCamera->Enabled());
  ExpectNear(Position(), {0, 20, 0}, "the world camera never moved");
}

TEST(CameraTargetsTagsTest, OrderSortsTheTagsTheSelectorOffers) {
  CameraTargetsTags tags;
  tags.ReadDesignerFields(nlohmann::json::parse(R"({"tags": ["School", "Home", "Bank"]})"), "CameraTargetsTags.json");
  tags.Order();
  // The values are read through the interface; the reference refers to the same object, so it
  // shows the order made above.
  ISelectorValuesSource& selector = tags;
  EXPECT_EQ(selector.GetValues(), (std::vector<std::string>{"Bank", "Home", "School"}));
}

class FocusTest : public CameraTest {
 protected:
  FocusTest() {
    target = platform::SceneObject::Create("House");
    // With the offset of (1, 2) added to x and z, a focus on this object centres (4, 0, 6).
    target->GetTransform().SetPosition({3, 0, 4});
  }

  // Offset (1, 2); the camera travels 10 units a second, the zoom 5 sizes a second toward 20.
  std::shared_ptr<FocusCameraOnSceneObjectState> Focus(bool instant = false) {
    // The flag is passed twice, for the move and for the zoom, so an instant focus leaves neither
    // to a tween.
    return std::make_shared<FocusCameraOnSceneObjectState>(target, 1.0f, 2.0f, instant, 10.0f, platform::Ease::Linear, true,
                                                           instant, 20.0f, 5.0f, platform::Ease::Linear);
  }

  std::shared_ptr<platform::SceneObject> target;
  testing::Journal journal;
  int after = 0;
};

TEST_F(FocusTest, CompletesOnceBothTheMoveAndTheZoomAreDone) {
  const auto machine = SequenceSSM::CreateAndRun({Focus(), std::make_shared<ActionState>([&] { ++after; })});
  // After 1 s the move is over, since the √52, about 7.2 units, take 0.72 s at 10 a second. The
  // zoom from 10 toward 20 needs 2 s at 5 a second, so the state is still open.
  harness.Frames(10, 0.1f);
  EXPECT_FALSE(machine->IsFinished()) << "the zoom takes 2 s";
  ExpectNear(Centre(), {4, 0, 6});
  // Brings the total to 2.1 s, past the end of the zoom. The size stops at the limit of 15, not at
  // the requested 20.
  harness.Frames(11, 0.1f);
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(after, 1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15);
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1);
}

TEST_F(FocusTest, InstantFocusAndZoomCompleteOnEntry) {
  const auto machine = SequenceSSM::CreateAndRun({Focus(true)});
  // No frame has run: the state completes inside CreateAndRun.
  EXPECT_TRUE(machine->IsCompleted());
  ExpectNear(Centre(), {4, 0, 6});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15) << "an instant zoom is clamped too";
}

TEST_F(FocusTest, InterruptedOrCancelledFocusStopsItsTweensAndReportsOnce) {
  for (const char* context : {"CompleteImmediately", "Cancel"}) {
    SCOPED_TRACE(context);
    // Both passes share one camera, so the size changed by the first has to be put back. The
    // position is not: the second pass starts centred on (3, 0, 4).
    camera->orthographicSize = 10;
    const auto next = testing::Waiting("next", journal);
    const auto machine = SequenceSSM::CreateAndRun({Focus(), next});
    // Half a second leaves the zoom unfinished in both passes. The move is under way in the first;
    // in the second only about 2.2 units remain, which take less than 0.3 s.
    harness.Frames(5, 0.1f);
    const float sizeAtInterrupt = camera->orthographicSize;
    // Opened just before the interruption, so the check at the end covers what the interruption
    // and the frames after it log.
    platform::LogCapture log;
    machine->Interrupt(context);
    const bool completes = std::string(context) == "CompleteImmediately";
    if (completes) {
      EXPECT_EQ(next->entries, 1);
      ExpectNear(Centre(), {3, 0, 4}, "the object itself, without the offset");
    } else {
      EXPECT_TRUE(machine->IsFailed());
      EXPECT_FALSE(machine->HasError());
    }
    const Vector3 settled = Position();
    // Four seconds outlast either tween, so one that had survived would show as a changed size or
    // position.
    harness.Frames(40, 0.1f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, sizeAtInterrupt) << "the zoom tween is gone";
    ExpectNear(Position(), settled);
    if (completes) {
      EXPECT_FALSE(machine->IsFinished()) << "the next state was not completed by a late report";
      EXPECT_EQ(next->entries, 1);
    }
    EXPECT_TRUE(log.Errors().empty());
  }
}

TEST_F(FocusTest, CompletingOnStartCentresTheOffsetPointAndAMissingObjectFails) {
  const auto machine = SequenceSSM::Create();
  // The component must be in place before Start, so that the state meets the request on entry. It
  // then centres the offset point, unlike an interruption halfway, which centres the object
  // itself.
  machine->GetEntity()->AddOrReplace(std::make_shared<InterruptionComponent>("CompleteImmediately"));
  machine->PushState(Focus());
  machine->Start();
  EXPECT_TRUE(machine->IsCompleted());
  ExpectNear(Centre(), {4, 0, 6});

  platform::LogCapture log;
  // With its target destroyed the state fails on entry and logs one message; the machine counts
  // this as a failure, not as an error.
  target->Destroy();
  const auto failed = SequenceSSM::CreateAndRun({Focus()});
  EXPECT_TRUE(failed->IsFailed());
  EXPECT_FALSE(failed->HasError());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors().front(), "Не передан объект, на котором нужно сфокусироваться");
}

// A component that answers the focus with another object than the one it sits on.
class Redirect final : public platform::EngineComponent, public ICameraFocus {
 public:
  // The copy takes the handle along, so a cloned component redirects to the same object.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<Redirect>(*this); }
  std::shared_ptr<platform::SceneObject> GetTarget() override { return to.Get(); }
  platform::ObjectHandle<platform::SceneObject> to;
};

TEST_F(FocusTest, ACameraFocusComponentSendsTheFocusElsewhere) {
  const auto elsewhere = platform::SceneObject::Create("Garden");
  elsewhere->GetTransform().SetPosition({-6, 0, 1});
  target->AddComponent<Redirect>()->to = elsewhere;
  SequenceSSM::CreateAndRun({Focus(true)});
  // The offset still applies, now to the garden: (-6 + 1, 1 + 2) gives (-5, 3). The house at (3,
  // 0, 4) plays no part.
  ExpectNear(Centre(), {-5, 0, 3});
}

}  // namespace
}  // namespace core
