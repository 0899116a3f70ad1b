/*
 * Shows lists of integers in an element group inside a scroll view and reads back the rows it
 * spawned. The fixture writes the row template, starts an asset world whose database points at it,
 * and builds the list from inline JSON. The tests then call Show and Hide and compare the child
 * numbers, the shared journal, the size of the content rectangle and the scroll position. Most
 * checks follow the call with no frame in between, so spawning, releasing and layout have to
 * finish inside Show and Hide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/elements/UiElementsGroup.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/assets/TemplateReader.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SceneObject;

// A group over a scroll view whose content lays the children out; the child template "Row" is a
// journalled element.
class UiElementsGroupTest : public AssetWorld {
 protected:
  void SetUp() override {
    // Journalled elements write to one shared journal, so entries of an earlier test must go
    // before a test compares it as a whole.
    SharedJournal().clear();
    // The database entry below finds this file by its location, so the two paths have to be
    // changed together.
    WriteJson("resources/templates/Row.json",
              json::parse(R"({"name": "Row", "components": [{"kind": "RectTransform"}, {"kind": "JournalElement"}]})"));
    Start(Database({{{"assetId", "Row"}, {"assetLoadType", "Resources"}, {"location", "templates/Row.json"},
                     {"type", "platform::SceneObject"}}}));
    // The viewport stretches over the whole 400 by 300 list. The content starts with no height and
    // grows through its fitter, while childControlHeight false lets the rows keep their own
    // height.
    const auto prototype = platform::TemplateReader::Read(json::parse(R"({"name": "List", "components": [
        {"kind": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
        {"kind": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "vertical": true, "horizontal": true}},
        {"kind": "UiElementsGroup", "fields": {"uiElementTemplate": {"label": "", "assetId": "Row"},
                                               "scrollRect": "", "layoutTransform": "Viewport/Content"}}],
      "children": [{"name": "Viewport", "components": [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
        "children": [{"name": "Content", "components": [
          {"kind": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}},
          {"kind": "VerticalLayoutGroup", "fields": {"childControlHeight": false}},
          {"kind": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]}]}]})"),
                                                          "list.json");
    list = SceneObject::Instantiate(*prototype);
    list->SetActive(true);
    group = list->GetComponent<UiElementsGroup>();
    group->scrollRect.Set(list->GetComponent<platform::ScrollRect>());
  }

  // An empty vector still gives a context that holds a list, which is not the same as the empty
  // context {} used in the last test.
  static UiContext Items(const std::vector<int>& numbers) {
    std::vector<UiContext> items;
    for (int number : numbers) items.emplace_back(number);
    return UiContext(items);
  }

  std::vector<int> ChildNumbers() const {
    std::vector<int> numbers;
    // The cast is unchecked and holds because the Row template carries a JournalElement. A pooled
    // row may have been shown before, so the last context is the one that counts.
    for (const auto& child : group->Children())
      numbers.push_back(*std::static_pointer_cast<JournalElement>(child)->contexts.back().Int());
    return numbers;
  }

  std::shared_ptr<SceneObject> list;
  std::shared_ptr<UiElementsGroup> group;
};

TEST_F(UiElementsGroupTest, EveryShowRebuildsTheChildrenFromTheCollectionThroughThePool) {
  group->Show(Items({1, 2, 3}), TransitionMode::OpenOrClose);
  EXPECT_EQ(ChildNumbers(), (std::vector<int>{1, 2, 3}));
  const auto content = list->Children()[0]->Children()[0];
  ASSERT_EQ(content->Children().size(), 3u);
  EXPECT_TRUE(content->Children()[0]->ActiveSelf());
  EXPECT_EQ(content->GetComponent<platform::RectTransform>()->Size().y, 300) << "laid out at once: three rows of 100";
  // Keeps the first rows at hand so that a row spawned by the next Show can be compared with them
  // by identity.
  const auto firstRows = group->Children();

  // Cleared here so that the comparison covers just the second Show: three old rows hide before
  // the two new ones show.
  SharedJournal().clear();
  group->Show(Items({7, 8}), TransitionMode::Next);
  EXPECT_EQ(SharedJournal(), (Journal{"hide Row", "hide Row", "hide Row", "show Row", "show Row"}));
  EXPECT_EQ(ChildNumbers(), (std::vector<int>{7, 8}));
  EXPECT_EQ(group->Children()[0], firstRows[0]) << "the oldest released row comes back first";
  EXPECT_EQ(group->Collection().size(), 2u);
  EXPECT_EQ(content->Children().size(), 2u);
  EXPECT_EQ(content->GetComponent<platform::RectTransform>()->Size().y, 200);

  // Four rows are more than the earlier shows needed at once, so the group must also cope when the
  // released rows do not suffice.
  group->Show(Items({4, 5, 6, 9}), TransitionMode::OpenOrClose);
  EXPECT_EQ(ChildNumbers(), (std::vector<int>{4, 5, 6, 9}));

  group->Hide(TransitionMode::OpenOrClose);
  EXPECT_TRUE(group->Children().empty());
  // Released rows leave the content object altogether instead of staying under it switched off.
  EXPECT_TRUE(content->Children().empty());
}

TEST_F(UiElementsGroupTest, TheScrollViewReturnsToTheTopAndLeftOnEveryShow) {
  const auto scroll = list->GetComponent<platform::ScrollRect>();
  // Six rows of 100 make 600 of content in a viewport of 300, which leaves 300 to scroll. Position
  // 1 is the top and 0 the bottom.
  group->Show(Items({1, 2, 3, 4, 5, 6}), TransitionMode::OpenOrClose);
  scroll->SetVerticalNormalizedPosition(0);
  ASSERT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
  group->Show(Items({1, 2, 3, 4, 5, 6}), TransitionMode::OpenOrClose);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(UiElementsGroupTest, AContextThatIsNoListFailsAfterTheOldChildrenAreCleared) {
  // Two rows must exist first, otherwise the empty list after the exception would prove nothing
  // about clearing.
  group->Show(Items({1, 2}), TransitionMode::OpenOrClose);
  EXPECT_THROW(group->Show(5, TransitionMode::OpenOrClose), platform::ArgumentException);
  EXPECT_TRUE(group->Children().empty());
  // An empty context is refused just like a number, while a list without entries, shown next, is
  // accepted and gives no children.
  EXPECT_THROW(group->Show({}, TransitionMode::OpenOrClose), platform::ArgumentException);
  group->Show(Items({}), TransitionMode::OpenOrClose);
  EXPECT_TRUE(group->Children().empty());
}

}  // namespace
}  // namespace core::testing
