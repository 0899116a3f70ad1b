/*
 * Exercises the show and hide handlers through the element that sits on the same object. A test
 * loads a panel from inline JSON, calls Show or Hide on its element with a transition mode, and
 * checks the object, canvas, tween or camera that the handler controls. Checks made right after a
 * call cover what happens inside it; delays and tweens are followed by ticking the engine in small
 * steps. A handler acts when the mode is in its mask, so many tests pair a matching mode with one
 * outside it. The camera fixture adds a world camera and a controller reachable through a static
 * lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/services/camera/CameraZoomController.h"
#include "framework/services/input/InputController.h"
#include "framework/ui/handlers/AnchorsTransitionShowHideHandler.h"
#include "framework/ui/handlers/BehavioursDisablerHideHandler.h"
#include "framework/ui/handlers/BehavioursEnablerShowHandler.h"
#include "framework/ui/handlers/CanvasGroupShowHideHandler.h"
#include "framework/ui/handlers/CanvasGroupShowHideHandlerV2.h"
#include "framework/ui/handlers/CanvasShowHideHandler.h"
#include "framework/ui/handlers/DestroyHideHandler.h"
#include "framework/ui/handlers/ForceRebuildLayoutHandler.h"
#include "framework/ui/handlers/HideOnBackButton.h"
#include "framework/ui/handlers/RendererExtensions.h"
#include "framework/ui/handlers/ScaleShowHideHandler.h"
#include "framework/ui/handlers/SceneObjectHideHandler.h"
#include "framework/ui/handlers/SceneObjectShowHandler.h"
#include "framework/ui/handlers/SimpleHideHandler.h"
#include "framework/ui/handlers/SimpleShowHandler.h"
#include "framework/ui/handlers/UiElementTypeShowHideHandler.h"
#include "framework/ui/screens/UiManager.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;
using Mode = TransitionMode;

// Elements read from templates as designers write them, instantiated into the running scene.
class HandlersTest : public AssetWorld {
 protected:
  // The journal outlives a single test, so it is emptied before each one.
  void SetUp() override { SharedJournal().clear(); }

  std::shared_ptr<SceneObject> Load(const std::string& tree) {
    // No file of this name is read. It is the source name handed to the reader, and the test of
    // refused handlers expects to find it in the error text.
    const auto prototype = platform::TemplateReader::Read(json::parse(tree), "panel.json");
    auto instance = SceneObject::Instantiate(*prototype);
    // Callers get an active object; a test that needs it off has to switch it off itself.
    instance->SetActive(true);
    return instance;
  }
  static std::shared_ptr<UIElement> ElementOf(const std::shared_ptr<SceneObject>& object) {
    return object->GetComponent<UIElement>();
  }
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, since a float product just under an integer
    // would otherwise lose one. Seconds(0.45f) gives 45.5, cut to 45 ticks of 0.01 s.
    for (int frame = 0; frame < static_cast<int>(seconds * 100 + 0.5f); ++frame) engine.Tick(0.01f);
  }
};

TEST_F(HandlersTest, SwitchingHandlersActForTheModesOfTheirMask) {
  struct Case {
    std::string handler;
    bool startActive;
    bool show;
    Mode mode;
    bool activeAfter;
  };
  // Each handler is tried with a mode inside its mask and one outside it. In the second case the
  // object must keep the state it started in.
  const std::vector<Case> cases = {
      {"SimpleShowHandler", false, true, Mode::OpenOrClose, true},
      {"SimpleShowHandler", false, true, Mode::Next, false},
      {"SimpleHideHandler", true, false, Mode::OpenOrClose, false},
      {"SimpleHideHandler", true, false, Mode::Store, true},
  };
  for (const auto& c : cases) {
    const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "SimpleElementsContainer"},
        {"kind": ")" + c.handler + R"(", "fields": {"mode": "OpenOrClose"}}]})");
    // Load returns the panel active, so the show cases have to switch it off first or they would
    // pass without the handler doing anything.
    panel->SetActive(c.startActive);
    if (c.show)
      ElementOf(panel)->Show({}, c.mode);
    else
      ElementOf(panel)->Hide(c.mode);
    EXPECT_EQ(panel->ActiveSelf(), c.activeAfter) << c.handler << " mode " << static_cast<int>(c.mode);
  }
}

TEST_F(HandlersTest, DelayedSwitchesHappenOnTheFrameLoop) {
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "SceneObjectHideHandler", "fields": {"delay": 0.5}}],
      "children": [{"name": "Child", "components": [{"kind": "Canvas"}]}]})");
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  ElementOf(panel)->Hide(Mode::OpenOrClose);
  // 45 ticks stop short of the 0.5 s delay, and the 10 after the next check bring the total to
  // 0.55 s.
  Seconds(0.45f);
  EXPECT_TRUE(panel->ActiveSelf());
  Seconds(0.1f);
  EXPECT_FALSE(panel->ActiveSelf());
  // On an object already off it does nothing, not even later.
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  // The panel is still off here, because its only handler acts on hiding and Show does not switch
  // it on. The hide must therefore leave nothing pending that could strike after SetActive.
  ElementOf(panel)->Hide(Mode::OpenOrClose);
  panel->SetActive(true);
  Seconds(1);
  EXPECT_TRUE(panel->ActiveSelf()) << "the hide found the object off and left it";
  // Shown again before the delay ran out, it stays on.
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  ElementOf(panel)->Hide(Mode::OpenOrClose);
  // The second Show comes 0.2 s into the delay. The 0.5 s after it carry the clock to 0.7 s, past
  // the moment when the hide would have struck.
  Seconds(0.2f);
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  Seconds(0.5f);
  EXPECT_TRUE(panel->ActiveSelf()) << "a show within the hide's delay keeps the panel";

  // Without a delay the hide switches the object off at once.
  const auto card = Load(R"({"name": "Card", "components": [{"kind": "SimpleElementsContainer"}, {"kind": "SceneObjectHideHandler"}]})");
  // No tick runs before the check, so a switch postponed to the next frame would fail here.
  ElementOf(card)->Show({}, Mode::OpenOrClose);
  ElementOf(card)->Hide(Mode::OpenOrClose);
  EXPECT_FALSE(card->ActiveSelf());

  const auto doomed = Load(R"({"name": "Doomed", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "DestroyHideHandler", "fields": {"delay": 0.2}}]})");
  // With a delay the object must survive the call itself; 25 ticks then pass the 0.2 s mark.
  ElementOf(doomed)->Hide(Mode::OpenOrClose);
  EXPECT_FALSE(doomed->IsDestroyed());
  Seconds(0.25f);
  EXPECT_TRUE(doomed->IsDestroyed());
  const auto atOnce = Load(R"({"name": "AtOnce", "components": [{"kind": "SimpleElementsContainer"}, {"kind": "DestroyHideHandler"}]})");
  ElementOf(atOnce)->Hide(Mode::OpenOrClose);
  // The test's shared pointer keeps the C++ object alive after the scene has destroyed it, so it
  // can still be asked.
  EXPECT_TRUE(atOnce->IsDestroyed());
}

TEST_F(HandlersTest, ComponentSwitchesAndRestartsOfTheObject) {
  // The enabler has no mode and uses its default mask, while the disabler answers to Store. Both
  // name the child object, and its Canvas is what they switch.
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "BehavioursEnablerShowHandler", "fields": {"components": ["Target"]}},
      {"kind": "BehavioursDisablerHideHandler", "fields": {"components": ["Target"], "mode": "Store"}},
      {"kind": "SceneObjectShowHandler"}],
      "children": [{"name": "Target", "components": [{"kind": "Canvas"}]}]})");
  const auto canvas = panel->Children()[0]->GetComponent<platform::Canvas>();
  // Switched off by hand so that Show has something to enable.
  canvas->SetEnabled(false);
  // The test compares a difference, so deactivations that happened during loading do not matter.
  const auto deactivations = panel->Deactivations();
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_EQ(panel->Deactivations(), deactivations + 1) << "switched off and on again";
  EXPECT_TRUE(panel->ActiveSelf());
  ElementOf(panel)->Hide(Mode::OpenOrClose);
  EXPECT_TRUE(canvas->Enabled()) << "the disabler's mask is Store";
  // Shown once more so that the Store hide starts from an enabled canvas.
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  ElementOf(panel)->Hide(Mode::Store);
  EXPECT_FALSE(canvas->Enabled());
}

TEST_F(HandlersTest, CanvasGroupFadesOnlyWhenItsTransitionsAreEnabled) {
  // The handler gives no transitions at all, so this panel relies on them being disabled by
  // default. The reference "." names the handler's own object.
  const auto off = Load(R"({"name": "Off", "components": [{"kind": "CanvasGroup"}, {"kind": "SimpleElementsContainer"},
      {"kind": "CanvasGroupShowHideHandler", "fields": {"canvasGroup": "." }}]})");
  EXPECT_TRUE(off->GetComponent<CanvasGroupShowHideHandler>()->canvasGroup) << "the root is named by its own name";
  const auto group = off->GetComponent<platform::CanvasGroup>();
  // A value between the two ends reveals a handler that sets the alpha to 0 or 1 even without
  // playing a fade.
  group->alpha = 0.5f;
  ElementOf(off)->Show({}, Mode::OpenOrClose);
  ElementOf(off)->Hide(Mode::OpenOrClose);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_TRUE(group->interactable);

  // The show transition has no mode and still plays for Next below, whereas the hide transition is
  // limited to OpenOrClose.
  const auto fading = Load(R"({"name": "Fading", "components": [{"kind": "CanvasGroup"}, {"kind": "SimpleElementsContainer"},
      {"kind": "CanvasGroupShowHideHandler", "fields": {"canvasGroup": ".",
        "showTransition": {"enable": true, "duration": 0.2, "ease": "Linear"},
        "hideTransition": {"enable": true, "duration": 0.2, "mode": "OpenOrClose"}}}]})");
  const auto fade = fading->GetComponent<platform::CanvasGroup>();
  ElementOf(fading)->Show({}, Mode::Next);
  // Show puts the group at alpha 0 before the first tick, so it is not seen at full strength for a
  // frame.
  EXPECT_FLOAT_EQ(fade->alpha, 0);
  Seconds(0.1f);
  // Halfway through 0.2 s a linear fade stands at 0.5. One tick of 0.01 s moves it by 0.05, so the
  // tolerance allows for being one frame off.
  EXPECT_NEAR(fade->alpha, 0.5f, 0.06f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(fade->alpha, 1);
  ElementOf(fading)->Hide(Mode::Next);
  EXPECT_FLOAT_EQ(fade->alpha, 1) << "Next is not in the hide mask";
  ElementOf(fading)->Show({}, Mode::Next);
  ElementOf(fading)->Hide(Mode::OpenOrClose);
  // Input is cut inside Hide, while the group is still fading, so a panel on its way out takes no
  // more clicks.
  EXPECT_FALSE(fade->interactable);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(fade->alpha, 0);
  // A group already invisible is not flashed back to 1.
  ElementOf(fading)->Show({}, Mode::Next);
  fade->alpha = 0;
  ElementOf(fading)->Hide(Mode::OpenOrClose);
  // Checked before any tick, because a fade that first jumped to its start value of 1 would show
  // it at this point.
  EXPECT_FLOAT_EQ(fade->alpha, 0);
  EXPECT_FALSE(fade->blocksRaycasts);
}

TEST_F(HandlersTest, OfTwoMatchingTransitionsTheLastPlays) {
  // A and B both match OpenOrClose through the default mask, and C answers to Store alone. All
  // three start at 0.3, a value no finished fade leaves behind, so an untouched group can be told
  // apart.
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "CanvasGroupShowHideHandlerV2", "fields": {
        "showTransitions": [{"canvasGroup": "A", "info": {"duration": 0.1}}, {"canvasGroup": "B", "info": {"duration": 0.1}},
                            {"canvasGroup": "C", "info": {"duration": 0.1, "mode": "Store"}}],
        "hideTransitions": [{"canvasGroup": "A", "info": {"duration": 0, "mode": "Store"}}]}}],
      "children": [{"name": "A", "components": [{"kind": "CanvasGroup", "fields": {"alpha": 0.3}}]},
                   {"name": "B", "components": [{"kind": "CanvasGroup", "fields": {"alpha": 0.3}}]},
                   {"name": "C", "components": [{"kind": "CanvasGroup", "fields": {"alpha": 0.3}}]}]})");
  // The index follows the order of the children: 0 is A, 1 is B and 2 is C.
  const auto alpha = [&](int child) { return panel->Children()[child]->GetComponent<platform::CanvasGroup>()->alpha; };
  const auto element = ElementOf(panel);
  // The single hide transition has the mask Store, so the handler declines a hide in another mode.
  EXPECT_FALSE(panel->GetComponent<CanvasGroupShowHideHandlerV2>()->CanHandleHide(Mode::OpenOrClose));
  element->Show({}, Mode::OpenOrClose);
  // Twice the duration of 0.1 s, so whatever was going to play has ended.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(alpha(0), 0.3f) << "the first matching one does not play";
  EXPECT_FLOAT_EQ(alpha(1), 1);
  EXPECT_FLOAT_EQ(alpha(2), 0.3f);
  element->Hide(Mode::Store);
  EXPECT_FLOAT_EQ(alpha(0), 0) << "no time at all: invisible at once";
}

TEST_F(HandlersTest, ScaleAndAnchorsPlayTheirTweensToTheEnd) {
  // The panel has three placements along x: shown at 0 to 1, hidden at 1 to 2 before it enters,
  // and -1 to 0 after it leaves. Scale and anchors are tweened by separate handlers on one Show.
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "RectTransform"}, {"kind": "SimpleElementsContainer"},
      {"kind": "ScaleShowHideHandler", "fields": {"show": [{"from": 0.5, "to": 1, "transform": ".", "info": {"duration": 0.2}}],
                                                  "hide": [{"from": 1, "to": 0, "transform": ".", "info": {"duration": 0.2}}]}},
      {"kind": "AnchorsTransitionShowHideHandler", "fields": {"rectTransform": ".",
        "hideAnchors": {"anchorMin": [1, 0], "anchorMax": [2, 1]}, "showAnchors": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "showToHide": {"anchorMin": [-1, 0], "anchorMax": [0, 1]},
        "showTransition": {"enable": true, "duration": 0.2}, "hideTransition": {"enable": true, "duration": 0.2}}}]})");
  const auto rectangle = panel->GetComponent<platform::RectTransform>();
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  // The start value is applied inside Show, before the first tick.
  EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 0.5f);
  EXPECT_FLOAT_EQ(rectangle->anchorMin.x, 1) << "enters from the hidden placement";
  // Halfway through the tween just the bounds are checked, so the test does not depend on the
  // default ease.
  Seconds(0.1f);
  EXPECT_GT(rectangle->anchorMin.x, 0);
  EXPECT_LT(rectangle->anchorMin.x, 1);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(rectangle->anchorMin.x, 0);
  EXPECT_FLOAT_EQ(rectangle->anchorMax.x, 1);
  ElementOf(panel)->Hide(Mode::OpenOrClose);
  // 0.3 s outlasts the 0.2 s tweens. The anchors must end at showToHide, with x at -1, and not at
  // hideAnchors, where x is 1.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().y, 0);
  EXPECT_FLOAT_EQ(rectangle->anchorMin.x, -1) << "leaves towards the other side";
  // Shown again, the same tweens replay from the start.
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(rectangle->anchorMin.x, 0);
}

TEST_F(HandlersTest, AHandlerWithoutItsReferenceIsRefusedAtLoad) {
  // Each entry lacks something its handler needs: a reference that is not given, one that names no
  // object, such as Nowhere, or one to an object without the wanted component, such as Panel,
  // which has no tween animation.
  for (const std::string handler : {R"({"kind": "CanvasGroupShowHideHandler"})",
                                    R"({"kind": "CanvasGroupShowHideHandlerV2", "fields": {"showTransitions": [{"canvasGroup": "Nowhere"}]}})",
                                    R"({"kind": "ScaleShowHideHandler", "fields": {"hide": [{}]}})",
                                    R"({"kind": "AnchorsTransitionShowHideHandler"})",
                                    R"({"kind": "CanvasShowHideHandler"})",
                                    R"({"kind": "ScrollRectPositionResetHandler"})",
                                    R"({"kind": "TweenAnimationsShowHandler", "fields": {"tweenAnimations": ["Panel"]}})",
                                    R"({"kind": "OverlapShowHideHandler", "fields": {"rectTransform": "."}})",
                                    R"({"kind": "GradientShowHandler"})"}) {
    // A try block is used because the message is examined as well. The explicit failure covers a
    // handler that loads without complaint and names it.
    try {
      Load(R"({"name": "Panel", "components": [{"kind": "SimpleElementsContainer"}, )" + handler + "]}");
      ADD_FAILURE() << "loaded: " << handler;
    } catch (const platform::FormatException& error) {
      // The error has to name its source, so that whoever wrote the template can find the one to
      // correct.
      EXPECT_NE(std::string(error.what()).find("panel.json"), std::string::npos) << error.what();
    }
  }
  // A canvas handler left without a canvas takes the one of its own object.
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "Canvas"}, {"kind": "SimpleElementsContainer"},
      {"kind": "CanvasShowHideHandler"}]})");
  const auto canvas = panel->GetComponent<platform::Canvas>();
  // The canvas is enabled at the start, so seeing it go off shows that the handler picked up the
  // canvas of its own object.
  ElementOf(panel)->Hide(Mode::OpenOrClose);
  EXPECT_FALSE(canvas->Enabled()) << "the default hide delay disables at once";
  ElementOf(panel)->Show({}, Mode::Next);
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(HandlersTest, TheLayoutRebuildWaitsForALaterFrame) {
  // The children start 10 wide in a panel of 300. With width control and forced expansion, each of
  // the two gets 300 / 2 = 150 once the layout is rebuilt.
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
      {"kind": "HorizontalLayoutGroup", "fields": {"childControlWidth": true, "childForceExpandWidth": true}},
      {"kind": "SimpleElementsContainer"}, {"kind": "ForceRebuildLayoutHandler", "fields": {"specificGroups": ["."]}}],
      "children": [{"name": "A", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [10, 10]}}]},
                   {"name": "B", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [10, 10]}}]}]})");
  // Reads the rectangle anew on every call, so the same lambda serves before and after the tick.
  const auto width = [&] { return panel->Children()[0]->GetComponent<platform::RectTransform>()->Size().x; };
  ElementOf(panel)->Show({}, Mode::OpenOrClose);
  EXPECT_FLOAT_EQ(width(), 10) << "not inside Show";
  // A single tick has to be enough for the postponed rebuild.
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(width(), 150);
}

TEST_F(HandlersTest, CompanionScreensComeWithEveryShowAndGoWithTheHideModesOfTheMask) {
  // The type in these fields is what ties the screen to the handler: the panel below names the
  // same type, and the manager is asked for it.
  WriteJson("screens/Dim.json", json::parse(R"({"name": "Dim", "components": [{"kind": "UiElementWithType",
      "fields": {"uiElementType": "BackgroundTransparent"}}, {"kind": "NotifyParentsOnShowOnHide"}]})"));
  // All three roots of the manager are the same child, since this test does not care where the
  // companion is placed.
  const auto ui = Load(R"({"name": "UI", "components": [{"kind": "UiManager", "fields": {"expandedSafe": "Root",
      "expandedRaw": "Root", "scaledRaw": "Root", "elementInfos": [{"element": "screens/Dim.json"}]}}],
      "children": [{"name": "Root"}]})");
  // The template with the manager is loaded first, because Instance is asked for it here, and
  // Initialize runs before a panel requests a companion.
  const auto manager = UiManager::Instance();
  manager->Initialize();
  const auto panel = Load(R"({"name": "Panel", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "UiElementTypeShowHideHandler", "fields": {"uiElementType": "BackgroundTransparent"}}]})");
  // Next brings the companion although the handler sets no mask, while the hide in the same mode
  // below leaves it standing.
  ElementOf(panel)->Show({}, Mode::Next);
  EXPECT_TRUE(manager->IsShowing(UiElementType::BackgroundTransparent));
  ElementOf(panel)->Hide(Mode::Next);
  EXPECT_TRUE(manager->IsShowing(UiElementType::BackgroundTransparent)) << "Next is not in the default hide mask";
  ElementOf(panel)->Show({}, Mode::Next);
  // Store is in the default hide mask, so this hide takes the companion away.
  ElementOf(panel)->Hide(Mode::Store);
  EXPECT_FALSE(manager->IsShowing(UiElementType::BackgroundTransparent));
}

TEST_F(HandlersTest, EachShowRegistersTheElementForOneBackPress) {
  // The controller exists before the first Show, since the shows register their elements with it
  // and the test reads its count.
  const auto input = SceneObject::Create("Input")->AddComponent<InputController>();
  const auto first = Load(R"({"name": "First", "components": [{"kind": "JournalElement"}, {"kind": "HideOnBackButton"}]})");
  const auto second = Load(R"({"name": "Second", "components": [{"kind": "JournalElement"}, {"kind": "HideOnBackButton"}]})");
  ElementOf(first)->Show({}, Mode::OpenOrClose);
  ElementOf(second)->Show({}, Mode::OpenOrClose);
  // A press is picked up on the frame loop, so it is always followed by one tick.
  const auto press = [this] {
    platform::BackKey::Press();
    engine.Tick(0.016f);
  };
  // The element shown last is hidden first, and one press must not reach the element beneath it.
  press();
  EXPECT_FALSE(ElementOf(second)->IsShowing());
  EXPECT_TRUE(ElementOf(first)->IsShowing());
  press();
  EXPECT_FALSE(ElementOf(first)->IsShowing());
  // Each press used up the registration it served, so nothing is left for a third.
  EXPECT_EQ(input->BackButtonHandlerCount(), 0u);
  // A hide by other means takes the element off the stack.
  ElementOf(first)->Show({}, Mode::OpenOrClose);
  ElementOf(first)->Hide(Mode::Next);
  EXPECT_EQ(input->BackButtonHandlerCount(), 0u);
}

// A world camera with a zoom range of 2 to 20, reached as the application reaches it.
class CameraHandlersTest : public HandlersTest {
 protected:
  CameraHandlersTest() {
    const auto object = SceneObject::Create("WorldCamera");
    camera = object->AddComponent<platform::Camera>();
    camera->orthographicSize = 10;
    object->AddComponent<CameraZoomController>()->_zoom = {2, 20};
    // The lambda holds its own shared pointer to the controller. The lookup is set, and the camera
    // and zoom components exist, before Initialize runs.
    CameraControllerLookup::SetSource([held = controller] { return held; });
    controller->Initialize();
  }
  // The source is static and would outlast the fixture, so it is cleared to let go of the
  // controller and keep it out of later tests.
  ~CameraHandlersTest() override { CameraControllerLookup::SetSource(nullptr); }

  // Member initializers run before the constructor body, so the controller already exists when the
  // lambda captures it.
  std::shared_ptr<CameraController> controller = std::make_shared<CameraController>();
  std::shared_ptr<platform::Camera> camera;
};

TEST_F(CameraHandlersTest, ACoveringScreenTurnsTheCameraOffLateAndOnAtOnce) {
  const auto screen = Load(R"({"name": "Screen", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "CameraToggleShowHideHandler"}]})");
  ElementOf(screen)->Show({}, Mode::OpenOrClose);
  // 0.35 s is still inside the default delay, and the next 0.1 s brings the total to 0.45 s.
  Seconds(0.35f);
  EXPECT_TRUE(camera->Enabled()) << "the default delay is 0.4 s";
  Seconds(0.1f);
  EXPECT_FALSE(camera->Enabled());
  ElementOf(screen)->Hide(Mode::OpenOrClose);
  EXPECT_TRUE(camera->Enabled()) << "on at once";
  // Hidden before the delay ends: the pending turn-off sees it and leaves the camera on.
  ElementOf(screen)->Show({}, Mode::OpenOrClose);
  Seconds(0.2f);
  ElementOf(screen)->Hide(Mode::OpenOrClose);
  // 0.7 s after the Show the delay of 0.4 s has certainly run out, so a turn-off that ignored the
  // hide would be visible.
  Seconds(0.5f);
  EXPECT_TRUE(camera->Enabled());
}

TEST_F(CameraHandlersTest, AHidingScreenZoomsBackToTheSizeItFoundAtItsShow) {
  const auto screen = Load(R"({"name": "Screen", "components": [{"kind": "SimpleElementsContainer"},
      {"kind": "RestoreZoomHideHandler", "fields": {"zoomSpeed": 10}}]})");
  // Show is the moment the size is remembered, here 10. The change to 4 afterwards stands for
  // zooming while the screen is open.
  ElementOf(screen)->Show({}, Mode::OpenOrClose);
  camera->orthographicSize = 4;
  ElementOf(screen)->Hide(Mode::Next);
  // At 10 units a second the camera has moved about 3 of the 6 units, from 4 to about 7. After 0.7
  // s in total it must rest exactly at 10 without overshooting.
  Seconds(0.3f);
  EXPECT_GT(camera->orthographicSize, 4);
  EXPECT_LT(camera->orthographicSize, 10) << "6 units at 10 a second take 0.6 s";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
}

TEST_F(HandlersTest, RectanglesOverlapOnlyWhenTheyShareAnArea) {
  struct Case {
    const char* name;
    platform::Vector2 position;
    platform::Vector2 size;
    bool overlaps;
  };
  // The area is (0, 0)-(100, 100) of the root.
  const std::vector<Case> cases = {
      {"inside", {10, 10}, {20, 20}, true},
      {"across an edge", {90, 90}, {20, 20}, true},
      {"touching the right edge", {100, 0}, {20, 20}, false},
      {"touching the top edge", {0, 100}, {20, 20}, false},
      {"apart", {200, 0}, {20, 20}, false},
      {"around it", {-10, -10}, {200, 200}, true},
  };
  // Anchors and pivots at zero make anchoredPosition the lower left corner of a rectangle, so the
  // cases can be read as plain coordinates.
  const auto root = Load(R"({"name": "Root", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [1000, 1000]}}],
      "children": [{"name": "Area", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                     "pivot": [0, 0], "sizeDelta": [100, 100]}}]},
                   {"name": "Target", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                     "pivot": [0, 0]}}]}]})");
  const auto area = root->Children()[0]->GetComponent<platform::RectTransform>();
  const auto target = root->Children()[1]->GetComponent<platform::RectTransform>();
  // One buffer serves all the calls, so a result must not depend on corners left by the case
  // before.
  RendererExtensions::Corners corners{};
  for (const auto& c : cases) {
    target->anchoredPosition = c.position;
    target->sizeDelta = c.size;
    // At position (100, 0) the target spans x from 100 to 120 and shares just the line x = 100
    // with the area, which does not count. At (90, 90) they share a square of 10 by 10.
    EXPECT_EQ(RendererExtensions::Overlaps(*target, *area, corners), c.overlaps) << c.name;
  }
}

TEST_F(HandlersTest, ParticlesShowOnlyInTheFramesWhereTheCardOverlapsItsFrame) {
  // The paths start at the root of the template, so the handler on the card can name both its own
  // child and the sibling frame.
  const auto list = Load(R"({"name": "List", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [1000, 1000]}}],
      "children": [{"name": "Frame", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                     "pivot": [0, 0], "sizeDelta": [100, 100]}}]},
                   {"name": "Card", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                     "pivot": [0, 0], "sizeDelta": [50, 50]}}, {"kind": "SimpleElementsContainer"},
                     {"kind": "OverlapShowHideHandler", "fields": {"particles": ["Card/Sparks"], "rectTransform": "Card", "frame": "Frame"}}],
                    "children": [{"name": "Sparks"}]}]})");
  const auto card = list->Children()[1];
  const auto sparks = card->Children()[0];
  // Moves the card without another Show, as scrolling would, so the handler has to notice it while
  // ticking.
  const auto position = [&](platform::Vector2 at) { card->GetComponent<platform::RectTransform>()->anchoredPosition = at; };
  ElementOf(card)->Show({}, Mode::OpenOrClose);
  engine.Tick(0.016f);
  EXPECT_TRUE(sparks->ActiveSelf());
  // The card now spans x from 300 to 350, well past the frame's edge at 100.
  position({300, 0});
  engine.Tick(0.016f);
  EXPECT_FALSE(sparks->ActiveSelf()) << "scrolled out of the frame";
  position({20, 20});
  engine.Tick(0.016f);
  EXPECT_TRUE(sparks->ActiveSelf());
  ElementOf(card)->Hide(Mode::OpenOrClose);
  // Hide switches the particles off inside the call, without waiting for a tick.
  EXPECT_FALSE(sparks->ActiveSelf());
  // The card still lies at (20, 20) within the frame, so a handler that kept watching would switch
  // the particles on again here.
  engine.Tick(0.016f);
  EXPECT_FALSE(sparks->ActiveSelf()) << "no more frames are watched";
}

}  // namespace
}  // namespace core::testing
