/*
 * Builds one scene, a world view with an effects layer under a bar of tabs and two switches, then
 * checks it by pixel colour and by widget position. The scene is written as JSON text: Tab and
 * Switch return fragments that SetUp splices into the screen's tree, and Load parses each tree and
 * hands it to the harness. SetUp puts the camera and its controller in place before it loads the
 * trees. The test then drives the widgets and effects, runs one second of frames, draws, and reads
 * colours back from the renderer at positions the harness reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/ui/effects/EffectsManager.h"
#include "framework/ui/selection/OnOffButton.h"
#include "framework/ui/selection/RadioButtonsGroup.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/testing/UiTestHarness.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/ScreenshotRenderer.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;

// One tab of the bar: its face brightens when selected (the normal look) and dims otherwise (the
// disabled look); its label darkens with it.
std::string Tab(const std::string& name, const std::string& caption) {
  // Paths inside the tree start below its root, so they begin with "Tabs/" here, while the harness
  // calls in the test spell out "Screen/Tabs/...".
  const std::string path = "Tabs/" + name;
  // The name and caption are spliced in unescaped, so a quote or backslash in either would break
  // the JSON. The two ColorTransitions share one object, so the RadioButton tells them apart by
  // suffix: for "Work" the handlers are "Tabs/Work" for the face and "Tabs/Work#1" for the label.
  // Keep that order in step with the component list.
  return R"({"name": ")" + name + R"(", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [170, 96]}},
      {"kind": "Image", "fields": {"color": "#FFFFFF"}}, {"kind": "Button", "fields": {"transition": "None"}},
      {"kind": "ColorTransition", "fields": {"picture": ")" + path + R"(", "normal": "#F2B84B", "enableDisabledTransition": true, "disabled": "#3B3560"}},
      {"kind": "ColorTransition", "fields": {"type": "Text", "text": ")" + path + R"(/Label", "normal": "#2B2350", "enableDisabledTransition": true, "disabled": "#C9C3E6"}},
      {"kind": "RadioButton", "fields": {"button": ")" + path + R"(", "transitionHandlers": [")" + path + R"(", ")" + path + R"(#1"]}}],
    "children": [{"name": "Label", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"kind": "Text", "fields": {"text": ")" + caption + R"(", "fontSize": 30, "fontStyle": "Bold", "alignment": "MiddleCenter", "wrap": false}}]}]})";
}

// A switch: green with its knob on the right when on, grey with the knob on the left when off.
std::string Switch(const std::string& name, float y) {
  const std::string path = "Switches/" + name;
  // The knob is 60 wide in a body of 160, so at x = 44 its edge lies at 74 and leaves a margin of
  // 6 before the body's edge at 80; -44 mirrors this. The handlers are the body's colour first and
  // the knob's move as "#1".
  return R"({"name": ")" + name + R"(", "components": [{"kind": "RectTransform", "fields": {"anchoredPosition": [0, )" + std::to_string(y) + R"(], "sizeDelta": [160, 72]}},
      {"kind": "Image", "fields": {"color": "#FFFFFF"}}, {"kind": "Button", "fields": {"transition": "None"}},
      {"kind": "ColorTransition", "fields": {"picture": ")" + path + R"(", "normal": "#4CC06A", "enableDisabledTransition": true, "disabled": "#8A8A99"}},
      {"kind": "MoveTargetTransition", "fields": {"target": ")" + path + R"(/Knob", "normalPosition": [44, 0], "enableDisabledTransition": true, "disabledPosition": [-44, 0]}},
      {"kind": "OnOffButton", "fields": {"button": ")" + path + R"(", "transitionHandlers": [")" + path + R"(", ")" + path + R"(#1"]}}],
    "children": [{"name": "Knob", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [60, 60]}}, {"kind": "Image", "fields": {"color": "#FFFFFF"}}]}]})";
}

// The repository's effect templates over a world seen as the game scene sees it, and a small screen of
// the selection widgets on top; the picture is kept when LIFESIM_SCREENSHOTS names a folder.
class TestSceneScreenshotTest : public RepositoryDataWorld {
 protected:
  void SetUp() override {
    StartAsTheFirstSceneDoes();
    harness.SetScreenSize(540, 960);
    const auto world = SceneObject::Create("WorldCamera");
    // The quaternion has a half angle of 30 degrees, which pitches the camera by 60. Its height is
    // 50 * sin 60 = 43.30127 and its setback 50 * cos 60 = 25, so it looks at the world origin
    // from 50 units away, where the home stands.
    world->GetTransform().SetPosition({0, 43.30127f, -25});
    world->GetTransform().SetLocalRotation({0.5f, 0, 0, 0.8660254f});
    const auto camera = world->AddComponent<platform::Camera>();
    camera->orthographicSize = 12;
    camera->farClipPlane = 100.3f;
    // The lambda captures its own shared_ptr to the controller, so the registered source does not
    // depend on the fixture's member; TearDown has to replace it.
    CameraControllerLookup::SetSource([held = cameraController] { return held; });
    cameraController->Initialize();
    // The sort orders stack the canvases: the ground at -100 and the world effects at -60, so an
    // effect is drawn over the ground.
    Load(R"({"name": "WorldCanvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas", "fields": {"sortOrder": -100}}, {"kind": "CanvasScaler"}],
      "children": [{"name": "Ground", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"kind": "WorldView", "fields": {"color": [0.45, 0.68, 0.38, 1], "groundMin": [-50, -50], "groundMax": [50, 50]}}]}]})");
    Load(R"({"name": "Home", "components": [{"kind": "WorldMarker", "fields": {"color": [0.93, 0.55, 0.25, 1], "size": 3}}]})");
    Load(R"({"name": "Effects", "components": [{"kind": "EffectsManager", "fields": {"worldSpaceEffects": "WorldEffects",
        "vzhuhEffect": "Effect.Vzhuh", "progressEffect": "Effect.Progress", "groupLocationProgressEffect": "Effect.GroupLocationProgress",
        "angrySmileEffect": "Effect.AngrySmile"}}],
      "children": [{"name": "WorldEffects", "components": [{"kind": "RectTransform"}, {"kind": "Canvas", "fields": {"sortOrder": -60}},
        {"kind": "CanvasScaler"}, {"kind": "WorldSpaceEffects", "fields": {"root": "WorldEffects"}}]}]})");
    // The order of radioButtons gives the index each tab is known by: Life 0, Work 1, Shop 2, Home
    // 3. The switches sit at y = 50 and -50 with a height of 72, so a gap of 28 separates them
    // inside the panel of 240.
    const auto screen = Load(R"({"name": "Screen", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}, {"kind": "CanvasScaler"}, {"kind": "GraphicRaycaster"}],
      "children": [
        {"name": "Tabs", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 140]}},
          {"kind": "Image", "fields": {"color": "#2B2350"}},
          {"kind": "HorizontalLayoutGroup", "fields": {"spacing": 16, "childAlignment": "MiddleCenter", "childForceExpandWidth": false, "childForceExpandHeight": false}},
          {"kind": "RadioButtonsGroup", "fields": {"radioButtons": ["Tabs/Life", "Tabs/Work", "Tabs/Shop", "Tabs/Home"]}}],
         "children": [)" + Tab("Life", "Life") + ", " + Tab("Work", "Work") + ", " + Tab("Shop", "Shop") + ", " + Tab("Home", "Home") + R"(]},
        {"name": "Switches", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-40, -60], "sizeDelta": [200, 240]}}, {"kind": "Image", "fields": {"color": "#2B2350C0"}}],
         "children": [)" + Switch("On", 50) + ", " + Switch("Off", -50) + R"(]}]})");
    // Children are taken by position, so Tabs must stay first and Switches second in the tree
    // above.
    tabs = screen->Children()[0]->GetComponent<RadioButtonsGroup>();
    switches = screen->Children()[1];
    harness.Frames(1);
  }
  // The source is registered outside the fixture, so it is cleared here; otherwise this test's
  // controller would stay registered for whichever test runs next.
  void TearDown() override { CameraControllerLookup::SetSource(nullptr); }

  // Returns the root of the loaded tree. Malformed text makes json::parse throw, so a bad splice
  // fails the test at loading.
  std::shared_ptr<SceneObject> Load(const std::string& tree) { return harness.Load(json::parse(tree)); }

  // Declared first, so it is destroyed last, after the fixture has let go of its pointers to the
  // scene's objects.
  platform::UiTestHarness harness;
  std::shared_ptr<CameraController> cameraController = std::make_shared<CameraController>();
  std::shared_ptr<RadioButtonsGroup> tabs;
  std::shared_ptr<SceneObject> switches;
};

TEST_F(TestSceneScreenshotTest, ATabBarBothSwitchStatesAndAProgressRingOverTheHome) {
  // Starting from Life makes the tap a real change of selection, from index 0 to 1.
  tabs->SetActiveButton(0);
  harness.Tap("Screen/Tabs/Work");
  const auto on = switches->Children()[0]->GetComponent<OnOffButton>();
  const auto off = switches->Children()[1]->GetComponent<OnOffButton>();
  on->SetSelected(true);
  off->SetSelected(false);
  // The ring lasts two seconds and the frames below advance one, so it is still there when the
  // picture is drawn.
  const auto ring = EffectsManager::Instance()->ShowProgress({0, 0, 0}, 2);
  ASSERT_TRUE(ring) << "the repository's progress template";
  // Placed away from the origin to keep it off the ring. No assertion looks at it; it appears only
  // in the picture.
  EffectsManager::Instance()->ShowAngrySmile({-5, 0, 4});
  harness.Frames(60, 1.0f / 60);
  EXPECT_EQ(tabs->CurrentSelected(), 1);

  ScreenshotRenderer renderer(540, 960);
  // Layout is brought up to date before drawing, so the pixels and the centres read below describe
  // the same arrangement.
  platform::UiLayout::UpdateAll();
  renderer.DrawFrame();
  renderer.Save("effects-test-scene");
  // Pixels left of an object's centre by the offset, clear of its label.
  const auto pixelAt = [&](const std::string& path, float left = 0) {
    const auto at = harness.CenterOf(path);
    // Harness positions count y upwards from the bottom, picture rows count downwards from the
    // top. In a height of 960, y = 0 becomes row 959 and y = 480 becomes row 479.
    return renderer.Pixel(static_cast<int>(at.x - left), 960 - 1 - static_cast<int>(at.y));
  };
  const auto selectedTab = pixelAt("Screen/Tabs/Work", 35);
  const auto otherTab = pixelAt("Screen/Tabs/Life", 35);
  // The bounds lie well between the two face colours: red is 0xF2 = 242 when selected and 0x3B =
  // 59 otherwise.
  EXPECT_GT(selectedTab.r, 200) << "the selected tab is the bright one";
  EXPECT_LT(otherTab.r, 100);
  // White has a red of 255 while the green body has 0x4C = 76, so this passes only if the knob is
  // drawn over the body at that point.
  EXPECT_GT(pixelAt("Screen/Switches/On/Knob").r, 200);
  // The on switch's knob stands right of its centre, the off one's left.
  EXPECT_GT(harness.CenterOf("Screen/Switches/On/Knob").x, harness.CenterOf("Screen/Switches/On").x);
  EXPECT_LT(harness.CenterOf("Screen/Switches/Off/Knob").x, harness.CenterOf("Screen/Switches/Off").x);
  // Half of two seconds: the ring is drawn at the home's point on the screen.
  const auto home = cameraController->GetCamera()->WorldToScreenPoint({0, 0, 0});
  // The shown effect is found under the WorldEffects root by its template's name. One pixel of
  // tolerance allows for rounding between the projected point and the laid-out centre.
  const auto ringCentre = harness.CenterOf("Effects/WorldEffects/Effect.Progress");
  EXPECT_NEAR(ringCentre.x, home.x, 1);
  EXPECT_NEAR(ringCentre.y, home.y, 1);
}

}  // namespace
}  // namespace core::testing
