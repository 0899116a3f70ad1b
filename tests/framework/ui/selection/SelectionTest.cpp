/*
 * Checks the selection widgets with simulated taps: a radio button group, a group whose buttons
 * are made from data, and an on-off toggle. A tapped radio button selects itself in its group,
 * which updates the flags and looks of its buttons and emits the index; the data-driven group
 * emits the matching item instead. Layout has to run before a tap, since taps aim at screen
 * positions, and a frame has to pass, since a radio button takes over its button's click when it
 * starts. Looks go to a shared journal that the fixtures clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/selection/OnOffButton.h"
#include "framework/ui/selection/RadioButton.h"
#include "framework/ui/selection/RadioButtonsGroup.h"
#include "framework/ui/selection/RadioUiElementsGroup.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/testing/UiTestHarness.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/UiTestElements.h"
#include "tests/platform/ui/UiTestTree.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;

// One choice of a tab bar: a button face that is its own radio button, with a journalled look.
std::string Tab(const std::string& name, int x) {
  // The name serves as object name, journal label and both references, so the radio button points
  // at its own object. With anchors and pivot at 0, x is the left edge: 250 makes the tab cover
  // 250 to 450.
  return R"({"name": ")" + name + R"(", "components": [
      {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
         std::to_string(x) + R"(, 0], "sizeDelta": [200, 100]}},
      {"kind": "Image"}, {"kind": "Button"}, {"kind": "JournalTransition", "fields": {"label": ")" + name + R"("}},
      {"kind": "RadioButton", "fields": {"button": ")" + name + R"(", "transitionHandlers": [")" + name + R"("]}}]})";
}

class RadioButtonsGroupTest : public platform::testing::UiTest {
 protected:
  RadioButtonsGroupTest() {
    SharedJournal().clear();
    // Extra is a child like the others but is missing from radioButtons, which makes it the
    // outsider for the second test. Tabs are 200 wide and start 250 apart, so they do not overlap.
    const auto tree = json::parse(R"({"name": "Tabs", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"kind": "RadioButtonsGroup", "fields": {"radioButtons": ["Home", "Work", "Shop"]}}],
      "children": [)" + Tab("Home", 0) + ", " + Tab("Work", 250) + ", " + Tab("Shop", 500) + ", " + Tab("Extra", 750) + "]}");
    tabs = SceneObject::Instantiate(*platform::TemplateReader::Read(tree, "tabs.json"), canvasObject);
    tabs->SetActive(true);
    group = tabs->GetComponent<RadioButtonsGroup>();
    group->OnRadioButtonSelected().Subscribe([this](const int& index) { emitted.push_back(index); });
    harness.Layout();
  }

  // The flags follow the order of radioButtons, so position 0 is Home and Extra has no place in
  // the result.
  std::vector<bool> SelectedFlags() const {
    std::vector<bool> flags;
    for (const auto& button : group->radioButtons) flags.push_back(button.Get()->Selected());
    return flags;
  }

  std::shared_ptr<SceneObject> tabs;
  std::shared_ptr<RadioButtonsGroup> group;
  std::vector<int> emitted;
};

TEST_F(RadioButtonsGroupTest, AClickSelectsItsButtonAndTheSelectedOneIsReselectedOnlyWhenAllowed) {
  harness.Frames(1);
  // Selecting from code emits the index just as a tap does, and the group sets the look of its
  // unselected buttons too.
  group->SetActiveButton(1);
  EXPECT_EQ(emitted, (std::vector<int>{1}));
  EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(SharedJournal(), (Journal{"disabled Home", "normal Work", "disabled Shop"})) << "unselected looks disabled";

  SharedJournal().clear();
  harness.Tap("Canvas/Tabs/Work");
  EXPECT_EQ(emitted, (std::vector<int>{1})) << "the selected one again: nothing";
  EXPECT_TRUE(SharedJournal().empty());

  // With this flag a tap on the selected tab emits again, so the two taps below add 1 and 2 to the
  // first 1.
  group->isReselect = true;
  harness.Tap("Canvas/Tabs/Work");
  harness.Tap("Canvas/Tabs/Shop");
  EXPECT_EQ(emitted, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(group->CurrentSelected(), 2);
  EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, true}));

  // An index with no button behind it clears the three flags but is still stored and emitted, so
  // subscribers must expect values outside the list.
  group->SetActiveButton(5);
  EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(emitted.back(), 5);
  EXPECT_EQ(group->CurrentSelected(), 5);
}

TEST_F(RadioButtonsGroupTest, AButtonOutsideTheGroupOrNotInteractableChangesNothing) {
  harness.Frames(1);
  group->SetActiveButton(0);
  // Forgets the 0 from the selection above, so anything found later comes from the two taps.
  emitted.clear();
  platform::LogCapture log;
  harness.Tap("Canvas/Tabs/Extra");
  // A stranger's tap is reported in the log, not thrown. The Russian text says that the button is
  // not part of the group.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], "Extra (RadioButton) не входит в группу Tabs");
  // Child 2 is Shop, which does belong to the group, so here it is the disabled button that stops
  // the tap.
  tabs->Children()[2]->GetComponent<platform::Button>()->SetInteractable(false);
  harness.Tap("Canvas/Tabs/Shop");
  EXPECT_TRUE(emitted.empty());
  EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, false, false}));
}

TEST_F(RadioButtonsGroupTest, ARadioButtonTakesOverItsButtonsClickWhenItStartsAndTheStreamEndsWithTheGroup) {
  int earlier = 0;
  // No frame has run yet, so this listener is in place before the radio button starts; it is lost
  // at that moment.
  tabs->Children()[1]->GetComponent<platform::Button>()->OnClick().AddListener([&earlier] { ++earlier; });
  harness.Frames(1);
  harness.Tap("Canvas/Tabs/Work");
  EXPECT_EQ(earlier, 0) << "listeners added before the start are removed";
  EXPECT_EQ(emitted, (std::vector<int>{1}));

  bool completed = false;
  // The second callback runs when the stream ends, which destroying the group's object brings
  // about.
  group->OnRadioButtonSelected().Subscribe([](const int&) {}, [&completed] { completed = true; });
  tabs->Destroy();
  EXPECT_TRUE(completed);
}

// A tab bar built from data: the group's children come from the "Tab" template through the pool.
class RadioUiElementsGroupTest : public AssetWorld {
 protected:
  void SetUp() override {
    SharedJournal().clear();
    WriteJson("resources/templates/Tab.json", json::parse(R"({"name": "Tab", "components": [
        {"kind": "RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"kind": "Image"}, {"kind": "Button"},
        {"kind": "JournalElement"}, {"kind": "RadioButton", "fields": {"button": "."}}]})"));
    // The Resources load type looks below the resources folder, so this location leads to the
    // template file written above.
    Start(Database({{{"assetId", "Tab"}, {"assetLoadType", "Resources"}, {"location", "templates/Tab.json"},
                     {"type", "platform::SceneObject"}}}));
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    // At a constant pixel size one layout unit is one screen pixel, so tab widths can be used
    // directly as tap offsets.
    canvas->AddComponent<platform::CanvasScaler>()->uiScaleMode = platform::CanvasScaleMode::ConstantPixelSize;
    canvas->AddComponent<platform::GraphicRaycaster>();
    // Without forced expansion the tabs keep their width of 200 and stand side by side from the
    // left.
    const auto tree = json::parse(R"({"name": "Bar", "components": [
        {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "sizeDelta": [0, 100]}},
        {"kind": "HorizontalLayoutGroup", "fields": {"childForceExpandWidth": false}},
        {"kind": "RadioButtonsGroup"},
        {"kind": "RadioUiElementsGroup", "fields": {"uiElementTemplate": {"label": "", "assetId": "Tab"}, "radioButtonsGroup": "."}}]})");
    bar = SceneObject::Instantiate(*platform::TemplateReader::Read(tree, "bar.json"), canvas);
    bar->SetActive(true);
    list = bar->GetComponent<RadioUiElementsGroup>();
    // The item is dereferenced as a number with no check, so the lists shown here must hold
    // integers, as Items makes them.
    list->OnRadioButtonSelected().Subscribe([this](const UiContext& item) { emitted.push_back(*item.Int()); });
  }

  static UiContext Items(const std::vector<int>& numbers) {
    std::vector<UiContext> items;
    for (int number : numbers) items.emplace_back(number);
    return UiContext(items);
  }

  platform::UiTestHarness harness{1000, 500};
  std::shared_ptr<SceneObject> bar;
  std::shared_ptr<RadioUiElementsGroup> list;
  std::vector<int> emitted;
};

TEST_F(RadioUiElementsGroupTest, EveryShowSelectsAndEmitsTheFirstItemAndAClickEmitsItsOwn) {
  list->Show(Items({10, 20, 30}), TransitionMode::OpenOrClose);
  // The 10 arrives from Show itself, before a tap or even a layout.
  EXPECT_EQ(emitted, (std::vector<int>{10}));
  ASSERT_EQ(list->GetRadioButtonsGroup()->radioButtons.size(), 3u);
  EXPECT_TRUE(list->GetRadioButtonsGroup()->radioButtons[0].Get()->Selected());
  harness.Layout();
  harness.Frames(1);
  harness.Tap("Canvas/Bar/Tab");
  EXPECT_EQ(emitted, (std::vector<int>{10})) << "the first is selected already";
  // The created tabs share one name and the path finds the first, so others are reached by offset:
  // 400 is two widths of 200, which lands on the third tab and emits 30.
  harness.TapAt(harness.CenterOf("Canvas/Bar/Tab") + platform::Vector2{400, 0});
  EXPECT_EQ(emitted, (std::vector<int>{10, 30}));

  emitted.clear();
  list->Show(Items({}), TransitionMode::OpenOrClose);
  EXPECT_TRUE(emitted.empty()) << "no item to emit";
  // An empty list also takes the earlier buttons out of the group, so no old tab can still be
  // selected.
  EXPECT_TRUE(list->GetRadioButtonsGroup()->radioButtons.empty());
  list->Show(Items({7, 8}), TransitionMode::OpenOrClose);
  harness.Layout();
  harness.Frames(1);
  // The show has emitted 7; one width to the right is the second tab, which adds 8. A subscription
  // left over from an earlier show would add further values.
  harness.TapAt(harness.CenterOf("Canvas/Bar/Tab") + platform::Vector2{200, 0});
  EXPECT_EQ(emitted, (std::vector<int>{7, 8})) << "each selection once: the earlier shows' subscriptions ended";
}

class OnOffButtonTest : public platform::testing::UiTest {
 protected:
  OnOffButtonTest() {
    SharedJournal().clear();
    const auto tree = json::parse(R"({"name": "Switch", "components": [{"kind": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
        {"kind": "Image"}, {"kind": "Button"}, {"kind": "JournalTransition", "fields": {"label": "Switch"}},
        {"kind": "OnOffButton", "fields": {"button": ".", "transitionHandlers": ["."]}}]})");
    const auto object = SceneObject::Instantiate(*platform::TemplateReader::Read(tree, "switch.json"), canvasObject);
    object->SetActive(true);
    toggle = object->GetComponent<OnOffButton>();
    harness.Layout();
    harness.Frames(1);
  }
  std::shared_ptr<OnOffButton> toggle;
};

TEST_F(OnOffButtonTest, EachClickFlipsTheFlagOncePerLivePropertyUntilThePropertyIsDropped) {
  // The returned property is what listens to clicks, so it has to be kept alive while the toggle
  // is in use.
  auto selected = toggle->Selected();
  EXPECT_FALSE(selected->Value());
  harness.Tap("Canvas/Switch");
  EXPECT_TRUE(selected->Value());
  EXPECT_EQ(SharedJournal(), (Journal{"normal Switch"}));
  SharedJournal().clear();
  harness.Tap("Canvas/Switch");
  EXPECT_FALSE(selected->Value());
  EXPECT_FALSE(toggle->IsSelected());
  EXPECT_EQ(SharedJournal(), (Journal{"disabled Switch"}));

  // A second live property flips it a second time on each click.
  auto second = toggle->Selected();
  SharedJournal().clear();
  harness.Tap("Canvas/Switch");
  // One tap is handled by both properties in turn: the flag goes from false to true and back to
  // false, which leaves two looks in the journal and the toggle where it was.
  EXPECT_EQ(SharedJournal(), (Journal{"normal Switch", "disabled Switch"}));
  EXPECT_FALSE(toggle->IsSelected());

  // Dropping the last reference ends a property's listening; with both gone a tap has nobody to
  // flip the flag.
  selected.reset();
  second.reset();
  SharedJournal().clear();
  harness.Tap("Canvas/Switch");
  EXPECT_TRUE(SharedJournal().empty()) << "a dropped property listens no more";
  toggle->SetSelected(true);
  // The flag belongs to the toggle and not to a property, so it can be set with none alive and a
  // new property starts from it.
  EXPECT_TRUE(toggle->Selected()->Value());
}

}  // namespace
}  // namespace core::testing
