/*
 * Plays the interface effects against a real camera, canvas, asset database and pool, and checks
 * where they stand, how they progress and where they go when stopped. SetUp writes the effect
 * templates as JSON, starts the database over them and instantiates the scene with the effects
 * manager. Tests then show effects through the manager or load them directly, run frames with
 * Seconds and read the scene objects. A stopped effect normally returns to the pool, which InPool
 * recognizes, and the marked test effects write their stops to the shared journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/MainController.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/ui/effects/AngrySmileEffect.h"
#include "framework/ui/effects/EffectClickHandler.h"
#include "framework/ui/effects/EffectsManager.h"
#include "framework/ui/effects/FillImageEffect.h"
#include "framework/ui/effects/FillImageEffectV2.h"
#include "framework/ui/effects/MoveByWaypointsEffect.h"
#include "framework/ui/effects/ShowAngrySmileState.h"
#include "framework/ui/effects/StickyEffect.h"
#include "framework/ui/effects/TurnOffEffects.h"
#include "framework/ui/effects/VzhuhEffect.h"
#include "framework/ui/input/IClickable.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/ui/camera/Camera.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;
using platform::Vector3;

// A world seen from above by a camera of orthographic size 30 on a 1080 × 1920 screen (world x to the
// right, world z upwards on the screen, 60 units high), an effects canvas over it and the effects
// manager with its templates in the asset database.
class EffectsTest : public AssetWorld {
 protected:
  void SetUp() override {
    // The journal is a static that outlives each test, so entries of an earlier one would spoil
    // the comparison.
    SharedJournal().clear();
    platform::Screen::SetSize(1080, 1920);
    // Reference fields hold a path inside the template: "Ring" is the child of that name and "."
    // the object itself. The files have to exist before Start, since the rows below point at them.
    WriteJson("resources/templates/Progress.json", json::parse(R"({"name": "Progress", "components": [
        {"kind": "RectTransform", "fields": {"sizeDelta": [80, 80]}}, {"kind": "FillImageEffectV2", "fields": {"fillImage": "Ring"}}],
      "children": [{"name": "Ring", "components": [{"kind": "RectTransform"}, {"kind": "Image", "fields": {"type": "Filled", "fillMethod": "Radial360"}}]}]})"));
    WriteJson("resources/templates/Angry.json", json::parse(R"({"name": "Angry", "components": [
        {"kind": "RectTransform"}, {"kind": "AngrySmileEffect", "fields": {"tweenRoot": "Face"}}],
      "children": [{"name": "Face", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]}]})"));
    WriteJson("resources/templates/Vzhuh.json", json::parse(R"({"name": "Vzhuh", "components": [
        {"kind": "ParticleSystem"}, {"kind": "VzhuhEffect", "fields": {"particles": ".", "duration": 0.5}}]})"));
    WriteJson("resources/templates/Marked.json", json::parse(R"({"name": "Marked", "components": [
        {"kind": "RectTransform"}, {"kind": "JournalEffect"}]})"));
    WriteJson("resources/templates/Dot.json", json::parse(R"({"name": "Dot"})"));
    WriteJson("resources/templates/Fill.json", json::parse(R"({"name": "Fill", "components": [
        {"kind": "RectTransform"}, {"kind": "Image", "fields": {"type": "Filled"}}, {"kind": "FillImageEffect", "fields": {"fillImage": ".", "releaseOnStop": false}}]})"));
    // Has no RectTransform: this effect stands in the world, two units above its target, and not
    // on the canvas.
    WriteJson("resources/templates/Sticky.json", json::parse(R"({"name": "Sticky", "components": [
        {"kind": "StickyEffect", "fields": {"offset": [0, 2, 0]}}]})"));
    std::vector<json> rows;
    // Each id is both the asset's name and the name of its file, so a new template needs just its
    // file and an entry in this list.
    for (const std::string id : {"Progress", "Angry", "Vzhuh", "Marked", "Sticky", "Dot", "Fill"})
      rows.push_back({{"assetId", id}, {"assetLoadType", "Resources"}, {"location", "templates/" + id + ".json"}, {"type", "platform::SceneObject"}});
    Start(Database(rows));

    const auto cameraObject = SceneObject::Create("WorldCamera");
    // Fifty units up and turned 90 degrees to look straight down, well within the far plane of
    // 100. Size 30 is half the view's height, so the screen shows 60 units in z and 60 * 1080 /
    // 1920 = 33.75 in x.
    cameraObject->GetTransform().SetPosition({0, 50, 0});
    cameraObject->GetTransform().SetLocalRotation(platform::Quaternion::Euler({90, 0, 0}));
    camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographicSize = 30;
    camera->farClipPlane = 100;
    CameraControllerLookup::SetSource([held = cameraController] { return held; });
    // Initialized after the camera exists and with its size at 30, the size at which effects have
    // scale 1.
    cameraController->Initialize();

    const auto scene = platform::TemplateReader::Read(json::parse(R"({"name": "Effects", "components": [
        {"kind": "EffectsManager", "fields": {"worldSpaceEffects": "Canvas", "vzhuhEffect": "Vzhuh", "progressEffect": "Progress",
                                              "groupLocationProgressEffect": "Progress", "angrySmileEffect": "Angry"}}],
      "children": [{"name": "Canvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}, {"kind": "CanvasScaler"},
                                                     {"kind": "WorldSpaceEffects", "fields": {"root": "Canvas"}}]}]})"),
                                                      "effects.json");
    // The scene that was read serves as a template; the tests work on the active instance made
    // from it. The manager is looked up after that, once its object is active.
    effects = SceneObject::Instantiate(*scene);
    effects->SetActive(true);
    manager = EffectsManager::Instance();
    ASSERT_TRUE(manager);
    engine.Tick(0.01f);
  }
  // The source's lambda holds the camera controller, so it has to be cleared or it would carry
  // over into the next test.
  void TearDown() override { CameraControllerLookup::SetSource(nullptr); }

  // The canvas, the first child of the effects scene, under which world-space effects are placed.
  std::shared_ptr<SceneObject> Root() const { return effects->Children()[0]; }
  // Both conditions are needed: an effect that is merely hidden is inactive too, but keeps its own
  // parent.
  static bool InPool(const SceneObject& object) {
    return !object.ActiveSelf() && object.Parent() == AssetPool::Instance()->GetSceneObject();
  }
  void Seconds(float seconds) {
    // Hundredths of a second as frames. Adding 0.5 rounds to the nearest count, so a product such
    // as 95.99 gives 96 frames and not 95. The manual clock is not advanced here.
    for (int frame = 0; frame < static_cast<int>(seconds * 100 + 0.5f); ++frame) engine.Tick(0.01f);
  }

  std::shared_ptr<CameraController> cameraController = std::make_shared<CameraController>();
  std::shared_ptr<platform::Camera> camera;
  std::shared_ptr<SceneObject> effects;
  std::shared_ptr<EffectsManager> manager;
};

// The point is given as a share of the screen: 8.4375 / 33.75 and 15 / 60 are both a quarter,
// which from the centre makes 0.75. The scale is 30 divided by the camera's current size, so
// zooming out to 60 halves the ring and zooming in to 15 doubles it.
TEST_F(EffectsTest, AWorldSpaceEffectStandsAtTheScreenPointOfItsWorldPointScaledWithTheZoom) {
  const auto ring = manager->ShowProgress({8.4375f, 0, 15}, 2);
  ASSERT_TRUE(ring);
  const auto object = ring->GetSceneObject();
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(object->Parent(), Root());
  const auto rect = object->GetComponent<platform::RectTransform>();
  EXPECT_NEAR(rect->anchorMin.x, 0.75f, 1e-4);
  EXPECT_NEAR(rect->anchorMin.y, 0.75f, 1e-4);
  EXPECT_EQ(rect->anchorMin, rect->anchorMax);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);

  struct Case {
    float orthographicSize;
    float scale;
  };
  for (const Case c : {Case{60, 0.5f}, Case{15, 2}, Case{30, 1}}) {
    camera->orthographicSize = c.orthographicSize;
    engine.Tick(0.01f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, c.scale) << c.orthographicSize;
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().z, c.scale) << c.orthographicSize;
  }
  // The camera moves: the effect follows its point on the screen.
  camera->GetSceneObject()->GetTransform().SetPosition({8.4375f, 50, 0});
  engine.Tick(0.01f);
  EXPECT_NEAR(rect->anchorMin.x, 0.5f, 1e-4);

  const auto ringImage = object->Children()[0]->GetComponent<platform::Image>();
  // Four frames have already run since the ring was shown, so 0.96 seconds more make exactly one
  // of its two.
  Seconds(0.96f);
  EXPECT_NEAR(ringImage->FillAmount(), 0.5f, 0.01f) << "half of its two seconds";
  camera->SetEnabled(false);
  Seconds(0.5f);
  EXPECT_NEAR(ringImage->FillAmount(), 0.5f, 0.01f) << "frozen while the camera is off";
  camera->SetEnabled(true);
  // One second had counted before the camera went off, so 1.5 more pass the end and the fill stops
  // at 1.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(ringImage->FillAmount(), 1);
  EXPECT_TRUE(object->ActiveSelf()) << "a progress ring stays until it is stopped";
}

// Three marked effects play beside a progress ring, and the middle one is switched off by hand.
// Turning effects off then goes backwards through those still active, giving "stop 2" and "stop
// 0". The ring is stopped as well but does not journal.
TEST_F(EffectsTest, StoppedEffectsGoBackToThePoolAndTurningEffectsOffStopsTheRunningOnesLastFirst) {
  const auto first = manager->ShowProgress({0, 0, 0}, 5);
  std::vector<std::shared_ptr<WorldSpaceEffect>> marked;
  for (int i = 0; i < 3; ++i) {
    const auto effect = AssetSystem::GetAsset<WorldSpaceEffect>("Marked", Root());
    std::static_pointer_cast<JournalEffect>(effect)->label = std::to_string(i);
    // An effect taken straight from the asset system has to be played through the canvas component
    // to be counted among the running ones.
    Root()->GetComponent<WorldSpaceEffects>()->Play(*effect, {});
    marked.push_back(effect);
  }
  marked[1]->GetSceneObject()->SetActive(false);
  first->Stop();
  ASSERT_TRUE(InPool(*first->GetSceneObject()));
  // The same object comes back, so first is running again when the effects are turned off below.
  EXPECT_EQ(manager->ShowProgress({1, 0, 1}, 5), first) << "the pooled ring is handed out again";

  SequenceSSM::CreateAndRun({std::make_shared<TurnOffEffects>()});
  EXPECT_EQ(SharedJournal(), (Journal{"stop 2", "stop 0"})) << "the inactive one is not touched";
  EXPECT_TRUE(InPool(*first->GetSceneObject()));
  EXPECT_TRUE(InPool(*marked[2]->GetSceneObject()));
  // It is inactive, but it was not stopped, so it still hangs under the canvas.
  EXPECT_FALSE(InPool(*marked[1]->GetSceneObject()));
}

TEST_F(EffectsTest, AnAngryFacePopsUpAboveItsPointAndLeavesAfterTwoSeconds) {
  SequenceSSM::CreateAndRun({std::make_shared<ShowAngrySmileState>(Vector3{0, 0, -29})});
  const auto angry = Root()->GetComponentsInChildren<AngrySmileEffect>();
  ASSERT_EQ(angry.size(), 1u);
  EXPECT_FLOAT_EQ(angry[0]->SnapPosition().y, 1) << "the offset lifts it one unit";
  const auto face = angry[0]->GetSceneObject()->Children()[0]->GetComponent<platform::RectTransform>();
  Seconds(0.05f);
  EXPECT_NE(face->anchoredPosition.x, 0) << "punched";
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(face->anchoredPosition.x, 0) << "at rest again";
  EXPECT_TRUE(angry[0]->GetSceneObject()->ActiveSelf());
  Seconds(1.0f);
  EXPECT_TRUE(InPool(*angry[0]->GetSceneObject()));
}

// The view ends at z 30, so a swoosh at 40 is refused before anything is instantiated; passing
// true makes the search include inactive objects, which rules out a hidden one. The visible one
// has a duration of 0.5 seconds: active at 0.45, stopped and pooled at 0.55.
TEST_F(EffectsTest, ASwooshShowsOnlyWhereTheCameraSeesAndStopsAfterItsDuration) {
  manager->ShowVzhuh({0, 0, 40});
  EXPECT_TRUE(effects->GetComponentsInChildren<VzhuhEffect>(true).empty()) << "outside the view: nothing made";
  manager->ShowVzhuh({5, 0, 5});
  const auto made = effects->GetComponentsInChildren<VzhuhEffect>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->GetSceneObject()->GetTransform().Position().x, 5);
  EXPECT_TRUE(made[0]->GetSceneObject()->GetComponent<platform::ParticleSystem>()->IsPlaying());
  Seconds(0.45f);
  EXPECT_TRUE(made[0]->IsActive());
  Seconds(0.1f);
  EXPECT_FALSE(made[0]->GetSceneObject()->GetComponent<platform::ParticleSystem>()->IsPlaying());
  EXPECT_TRUE(InPool(*made[0]->GetSceneObject()));
}

// The legs are 5 units to (3, 0, 4), 4 to (3, 0, 0) and 3 back to the start, the last leg closing
// the loop. At speed 2 they take 2.5, 2 and 1.5 seconds, after which the first leg begins again.
TEST_F(EffectsTest, SomethingTravelsRoundItsWaypointsAtItsSpeedUntilStopped) {
  const auto path = SceneObject::Create("Path");
  const auto mover = path->AddComponent<MoveByWaypointsEffect>();
  mover->effect = "Dot";
  mover->speed = 2;
  // Adds to the first mover's list; the second one copies that list once all three points are in
  // it.
  const auto waypoint = [&](Vector3 at) {
    const auto point = SceneObject::Create("Waypoint", path);
    point->GetTransform().SetPosition(at);
    mover->waypoints.emplace_back(point);
  };
  waypoint({0, 0, 0});
  mover->Play({});
  EXPECT_EQ(mover->Instance(), nullptr) << "one waypoint: nothing travels";
  mover->Stop();

  // A played effect stays played until it has something to stop: a new one travels the longer path.
  const auto second = path->AddComponent<MoveByWaypointsEffect>();
  second->effect = "Dot";
  second->speed = 2;
  waypoint({3, 0, 4});
  waypoint({3, 0, 0});
  second->waypoints = mover->waypoints;
  second->Play({});
  // Kept separately, because Instance is null after Stop and the pooled object still has to be
  // checked.
  const auto dot = second->Instance();
  ASSERT_TRUE(dot);
  EXPECT_TRUE(dot->ActiveSelf());
  struct Case {
    float after;
    Vector3 at;
  };
  // 5, 4 and 3 units at 2 a second, then round again.
  for (const Case c : {Case{2.5f, {3, 0, 4}}, Case{2, {3, 0, 0}}, Case{1.5f, {0, 0, 0}}, Case{2.5f, {3, 0, 4}}}) {
    Seconds(c.after);
    const Vector3 now = dot->GetTransform().Position();
    // One frame at this speed covers 0.02 units, so the tolerance allows for being a frame or two
    // off at a corner.
    EXPECT_NEAR(now.x, c.at.x, 0.05f);
    EXPECT_NEAR(now.z, c.at.z, 0.05f);
  }
  second->Stop();
  EXPECT_EQ(second->Instance(), nullptr);
  EXPECT_TRUE(InPool(*dot));
}

// Here the position is in canvas units from the centre: a point at three quarters of the screen
// lies a quarter of the canvas size to the right and up. One of its two seconds fills half the
// image. Its template sets releaseOnStop to false, so Stop hides it without handing it to the
// pool.
TEST_F(EffectsTest, AFillImageStandsOnItsCanvasAtTheScreenPointAndOnlyHidesWhenItMustNotGoBack) {
  const auto canvas = Root()->GetComponent<platform::RectTransform>();
  const auto fill = AssetSystem::GetAsset<FillImageEffect>("Fill", Root());
  fill->Play(FillImageContext{{8.4375f, 0, 15}, 2, canvas});
  const auto rect = fill->GetSceneObject()->GetComponent<platform::RectTransform>();
  const platform::Vector2 size = canvas->Size();
  EXPECT_NEAR(rect->anchoredPosition.x, size.x / 4, 0.5f);
  EXPECT_NEAR(rect->anchoredPosition.y, size.y / 4, 0.5f);
  Seconds(1);
  EXPECT_NEAR(fill->GetSceneObject()->GetComponent<platform::Image>()->FillAmount(), 0.5f, 0.01f);
  fill->Stop();
  EXPECT_FALSE(fill->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(fill->GetSceneObject()->Parent(), Root()) << "hidden where it is";
}

// A character of the game world with a scene object, for the marker to follow.
class Walker final : public MainController {
 public:
  TypeAlias GetTypeAlias() const override { return TypeAlias::Npc; }
};

// The marker is placed at the character's position plus its offset of (0, 2, 0) on each frame, so
// (3, 0, 4) gives (3, 2, 4). It watches the character as well: disabling the walker ends the
// effect and returns it to the pool.
TEST_F(EffectsTest, AStickyMarkerFollowsItsCharacterAndStopsWhenTheCharacterGoes) {
  const auto world = std::make_shared<Dimension>(DimensionName::Game);
  const auto broker = std::make_shared<platform::MessageBroker>();
  DimensionsUtility::SetSource(DimensionName::Game, [world] { return world; });
  DimensionsUtility::SetBrokerSource(DimensionName::Game, [broker] { return broker; });
  const auto walker = ECF::CreateWithNewEntity<Walker>(world);
  const auto body = SceneObject::Create("Body");
  // Ties the body to the walker's entity, which is how the marker gets from the character to a
  // position.
  EntityBindingsUtility::LinkSceneObject(*walker->GetEntity(), body);
  body->GetTransform().SetPosition({3, 0, 4});

  const auto sticky = AssetSystem::GetAsset<StickyEffect>("Sticky", effects);
  // The context travels in a std::any, which matches by exact type. A pointer to Walker would not
  // be recognized as one to MainController, so it is converted before the call.
  sticky->Play(std::static_pointer_cast<MainController>(walker));
  engine.Tick(0.01f);
  EXPECT_EQ(sticky->GetSceneObject()->GetTransform().Position(), (Vector3{3, 2, 4}));
  body->GetTransform().SetPosition({-1, 0, 0});
  engine.Tick(0.01f);
  EXPECT_EQ(sticky->GetSceneObject()->GetTransform().Position(), (Vector3{-1, 2, 0}));

  walker->Disable();
  EXPECT_FALSE(sticky->IsActive());
  EXPECT_TRUE(InPool(*sticky->GetSceneObject()));
  // An int is not a character, so Play raises instead of showing a marker with nothing to follow.
  EXPECT_THROW(sticky->Play(std::any(5)), platform::InvalidCastException);
  // The two sources hold the world and the broker, so they are released here and do not reach into
  // the next test.
  DimensionsUtility::ClearSources();
}

// A button whose clicks the test makes, and a handler playing the swoosh on them.
class FakeClickable final : public platform::EngineComponent, public IClickable {
 public:
  // Makes a new object instead of copying, so a clone has its own click stream without the
  // original's subscribers.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FakeClickable>(); }
  platform::Observable<platform::Unit> OnClick() override { return clicks.AsObservable(); }
  void Click() { clicks.OnNext(platform::Unit{}); }

 private:
  platform::Subject<platform::Unit> clicks;
};

// The interval is measured on the clock from the last click that played, not from the last click.
// The one at 0.3 seconds is ignored and does not restart the wait, so the one at 0.5 plays
// although just 0.2 seconds lie between them.
TEST_F(EffectsTest, ClicksCloserThanTheRepeatIntervalPlayTheEffectOnce) {
  const auto button = SceneObject::Create("Button");
  const auto clickable = button->AddComponent<FakeClickable>();
  const auto handler = button->AddComponent<EffectClickHandler>();
  handler->clickableSource.Set(button);
  handler->root.Set(button);
  handler->effect = "Vzhuh";
  engine.Tick(0.01f);
  // Counts active swooshes under the button. No frame runs between the clicks, so the first one
  // does not reach its end and the count can grow to 2.
  const auto played = [&] { return button->GetComponentsInChildren<VzhuhEffect>().size(); };
  clickable->Click();
  EXPECT_EQ(played(), 1u) << "the first click plays";
  clock->Advance(0.3);
  clickable->Click();
  EXPECT_EQ(played(), 1u) << "0.3 s later: too soon";
  clock->Advance(0.2);
  clickable->Click();
  EXPECT_EQ(played(), 2u) << "0.5 s after the first that played";
}

}  // namespace
}  // namespace core::testing
