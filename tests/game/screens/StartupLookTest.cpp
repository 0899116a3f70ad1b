/*
 * Checks the geometry of the start-up screens at many window sizes, and that the sky hides the
 * world while one screen gives way to the next. A test sets the static window size, settles the
 * layout, then either reads world rectangles through ExpectFits or scans the commands a
 * RecordingRenderer has collected. Settling must follow each change of size or scroll position, as
 * the rectangles would otherwise still describe the old one. Y grows upwards throughout, so a
 * rectangle's y is its lower edge and YMax its upper one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/services/progress/SetLoadingProgressState.h"
#include "game/screens/menu/GdprScreen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawWalk.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/game/screens/StartupWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

struct WindowSize {
  int width;
  int height;
};

// Lets both the failure messages and PrintToString write a size as "540 x 960".
std::ostream& operator<<(std::ostream& out, const WindowSize& size) { return out << size.width << " x " << size.height; }

class StartupLookTest : public StartupWorld {
 protected:
  // Laid out and drawn twice, as the window does, so texts measure with the faces they are drawn with.
  void Settle() {
    for (int i = 0; i < 2; ++i) {
      platform::UiLayout::UpdateAll();
      platform::RecordingRenderer renderer;
      platform::UiDrawWalk::Draw(renderer);
    }
  }

  // Lays out and draws one frame at the current window size, and returns what was drawn as a list
  // of commands that can be searched.
  std::vector<platform::DrawCommand> DrawnFrame() {
    platform::UiLayout::UpdateAll();
    platform::RecordingRenderer renderer;
    renderer.BeginFrame(platform::Screen::Width(), platform::Screen::Height());
    platform::UiDrawWalk::Draw(renderer);
    return renderer.Commands();
  }

  std::shared_ptr<platform::SceneObject> ScreenObject(UiElementType type) {
    return Screens().GetInstance<core::UIElement>(type)->GetSceneObject();
  }

  // Nothing of the screen sticks out of the window or overlaps its neighbour in a column, and every
  // text has the room its lines take; a page whose content is taller than the window scrolls instead.
  void ExpectFits(const std::shared_ptr<platform::SceneObject>& screen, const WindowSize& size, bool mayScroll) {
    // The parent's rectangle stands for the window, in the same world units as the rectangles
    // compared with it.
    const auto window = screen->Parent()->GetComponent<platform::RectTransform>()->WorldRect();
    bool scrolls = false;
    // A screen without a "Page" skips this block and counts as not scrolling, so all its texts and
    // buttons must lie inside the window.
    if (const auto page = platform::SceneObjectPath::Find(screen, "Page")) {
      const auto content = platform::SceneObjectPath::Find(page, "Content")->GetComponent<platform::RectTransform>();
      // Half a unit of slack keeps rounding from turning an exact fit into a scrolling page.
      scrolls = content->Size().y > page->GetComponent<platform::RectTransform>()->Size().y + 0.5f;
      EXPECT_TRUE(!scrolls || mayScroll) << screen->Name() << " must fit without scrolling at " << size;
      ExpectColumnsApart(content->GetSceneObject(), size);
      if (scrolls) ExpectScrollsToBothEnds(page, window, size);
    }
    for (const auto& text : screen->GetComponentsInChildren<platform::Text>()) {
      const auto rect = text->GetSceneObject()->GetComponent<platform::RectTransform>();
      const auto where = platform::SceneObjectPath::Of(*text->GetSceneObject()) + " at " + ::testing::PrintToString(size);
      // The text is laid out at the width of its own rectangle, so wrapped lines count towards the
      // height; one unit of overflow is let through.
      EXPECT_LE(text->Layout(rect->Size().x).height, rect->Size().y + 1) << where << ": its lines overflow";
      // On a scrolling page some texts lie outside the window by design, so only their own room is
      // checked. The two ends of the page have been tested separately by then.
      if (!scrolls) ExpectInside(rect->WorldRect(), window, where);
    }
    for (const auto& button : screen->GetComponentsInChildren<platform::Button>()) {
      const auto rect = button->GetSceneObject()->GetComponent<platform::RectTransform>()->WorldRect();
      const auto where = platform::SceneObjectPath::Of(*button->GetSceneObject()) + " at " + ::testing::PrintToString(size);
      // The smallest button accepted is 200 by 80 units, whatever the window size.
      EXPECT_GE(rect.width, 200) << where;
      EXPECT_GE(rect.height, 80) << where;
      if (!scrolls) ExpectInside(rect, window, where);
      // Across, a page never scrolls: the whole width is on screen.
      EXPECT_GE(rect.x, window.x - 0.5f) << where;
      EXPECT_LE(rect.XMax(), window.XMax() + 0.5f) << where;
    }
  }

  // Scrolled to its top the page shows its first element whole, to its bottom its last.
  void ExpectScrollsToBothEnds(const std::shared_ptr<platform::SceneObject>& page, const platform::Rect& window,
                               const WindowSize& size) {
    const auto scroll = page->GetComponent<platform::ScrollRect>();
    const auto& column = platform::SceneObjectPath::Find(page, "Content")->Children();
    // A normalized position of 1 is the top of the content and 0 the bottom.
    for (const bool top : {true, false}) {
      scroll->SetVerticalNormalizedPosition(top ? 1 : 0);
      // The new scroll position must go through a layout before the rectangles are read.
      Settle();
      // Walks down from the first or last element to the outermost one inside it, taking the first
      // child at the top and the last at the bottom. It stops at a button, so the button is
      // checked as a whole and not just its label.
      auto end = top ? column.front() : column.back();
      while (!end->Children().empty() && !end->GetComponent<platform::Button>()) end = top ? end->Children().front() : end->Children().back();
      ExpectInside(end->GetComponent<platform::RectTransform>()->WorldRect(), window,
                   end->Name() + (top ? " at the top at " : " at the bottom at ") + ::testing::PrintToString(size));
    }
    scroll->SetVerticalNormalizedPosition(0.5f);
  }

  // Compares all four edges with half a unit of slack: in a window from 0 to 540, a right edge at
  // 540.4 passes and one at 541 fails.
  static void ExpectInside(const platform::Rect& rect, const platform::Rect& window, const std::string& where) {
    EXPECT_GE(rect.x, window.x - 0.5f) << where;
    EXPECT_GE(rect.y, window.y - 0.5f) << where;
    EXPECT_LE(rect.XMax(), window.XMax() + 0.5f) << where;
    EXPECT_LE(rect.YMax(), window.YMax() + 0.5f) << where;
  }

  // The children of each column (and of each column in it) lie one below the other.
  static void ExpectColumnsApart(const std::shared_ptr<platform::SceneObject>& column, const WindowSize& size) {
    const auto& children = column->Children();
    // Starts at the second child, so a column with one child or none has nothing to compare.
    for (std::size_t i = 1; i < children.size(); ++i) {
      const auto above = children[i - 1]->GetComponent<platform::RectTransform>()->WorldRect();
      const auto below = children[i]->GetComponent<platform::RectTransform>()->WorldRect();
      // The lower child's top edge may reach the upper one's bottom edge but not pass it. With the
      // upper child's y at 300, a top at 300.4 is accepted and one at 301 is an overlap.
      EXPECT_LE(below.YMax(), above.y + 0.5f) << children[i]->Name() << " overlaps " << children[i - 1]->Name() << " at " << size;
    }
    // Only children named "Card" or "Buttons" are taken to be columns themselves; others may place
    // their own children side by side or on top of each other.
    for (const auto& child : children)
      if (child->Name() == "Card" || child->Name() == "Buttons") ExpectColumnsApart(child, size);
  }

  // A gradient over the whole window, opaque at both ends: the start-up's sky.
  static bool SkyCoversTheWindow(const std::vector<platform::DrawCommand>& commands) {
    // A single command has to cover the window: two gradients that each fill half of it do not
    // count. The rectangle is compared with the screen's own size, so the frame must have been
    // drawn at that size.
    for (const auto& command : commands)
      if (command.kind == platform::DrawKind::Gradient && command.color.a >= 1 && command.secondColor.a >= 1 &&
          command.rect.x <= 0.5f && command.rect.y <= 0.5f && command.rect.XMax() >= platform::Screen::Width() - 0.5f &&
          command.rect.YMax() >= platform::Screen::Height() - 0.5f)
        return true;
    return false;
  }
};

TEST_F(StartupLookTest, EveryStartUpScreenFitsEveryWindowFromTheSmallestUp) {
  const WindowSize fitting[] = {{540, 960}, {1280, 720}, {1600, 600}, {2160, 3840}, {360, 480},
                                {480, 360}, {540, 1170}, {768, 1024}, {1920, 1080}};
  // Past about 3 : 1 the start menu and the consent card scroll; their width still fits.
  const WindowSize extreme[] = {{2000, 360}, {360, 1600}};
  Launch();
  // Two seconds let the loading screen fade out, so that the consent screen is the one showing.
  Wait(2);
  ASSERT_EQ(Showing(), UiElementType::Gdpr);
  // Takes one screen through all the sizes. Scrolling is a failure in the fitting list and merely
  // permitted in the extreme one.
  const auto check = [&](UiElementType type) {
    for (const auto& size : fitting) {
      platform::Screen::SetSize(size.width, size.height);
      Settle();
      ExpectFits(ScreenObject(type), size, false);
    }
    for (const auto& size : extreme) {
      platform::Screen::SetSize(size.width, size.height);
      Settle();
      ExpectFits(ScreenObject(type), size, true);
    }
  };
  check(UiElementType::Gdpr);
  // The last check left an extreme window behind, so the size is put back before the accept button
  // is pressed.
  platform::Screen::SetSize(540, 960);
  Screens().GetInstance<GdprScreen>(UiElementType::Gdpr)->acceptButton.Get()->OnClick().Invoke();
  Wait(1);
  ASSERT_EQ(Showing(), UiElementType::StartMenu);
  check(UiElementType::StartMenu);

  // The loading screen: its bar below its logo, both on screen.
  const auto progress = core::SetLoadingProgressState::GetManualProgress();
  Screens().ShowUiElements(UiElementType::Loading, core::UiContext(std::static_pointer_cast<core::IProgress>(progress)),
                           core::TransitionMode::OpenOrClose);
  const auto loading = ScreenObject(UiElementType::Loading);
  for (const auto& size : fitting) {
    platform::Screen::SetSize(size.width, size.height);
    Settle();
    ExpectFits(loading, size, false);
    const auto logo = platform::SceneObjectPath::Find(loading, "Logo")->GetComponent<platform::RectTransform>()->WorldRect();
    const auto panel = platform::SceneObjectPath::Find(loading, "Bar/Panel")->GetComponent<platform::RectTransform>()->WorldRect();
    // The panel's upper edge must not rise above the logo's lower edge.
    EXPECT_LE(panel.YMax(), logo.y) << "the bar overlaps the logo at " << size;
    ExpectInside(logo, loading->Parent()->GetComponent<platform::RectTransform>()->WorldRect(), "the logo");
  }
}

TEST_F(StartupLookTest, FromTheSplashToTheMenuTheSkyCoversTheWorldInEveryFrameAndOnlyTheMenuSlides) {
  Launch();
  int frames = 0;
  // Advances one frame of 0.02 s and draws it at once, so a gap of a single frame in the sky is
  // caught. The counter runs on through both phases and names the frame in the message.
  const auto frame = [&](const std::string& when) {
    Frame(0.02f);
    ++frames;
    EXPECT_TRUE(SkyCoversTheWindow(DrawnFrame())) << "the world shows through " << when << ", frame " << frames;
  };
  // 100 frames are two seconds, enough for the hand-over to finish before the next assertion.
  for (int i = 0; i < 100; ++i) frame("while the start-up hands over to the consent");
  ASSERT_EQ(Showing(), UiElementType::Gdpr);

  Screens().GetInstance<GdprScreen>(UiElementType::Gdpr)->acceptButton.Get()->OnClick().Invoke();
  const auto menu = ScreenObject(UiElementType::StartMenu);
  const auto page = platform::SceneObjectPath::Find(menu, "Page")->GetComponent<platform::RectTransform>();
  const auto backdrop = platform::SceneObjectPath::Find(menu, "Backdrop")->GetComponent<platform::RectTransform>();
  bool sawSliding = false;
  for (int i = 0; i < 50; ++i) {
    frame("while the consent fades over the sliding menu");
    // The page slides by its anchor, which ends at 0. Values strictly between the two limits mean
    // it is on its way, and those are the frames in which the backdrop must not move with it.
    if (page->anchorMin.x > 0.01f && page->anchorMin.x < 0.99f) {
      sawSliding = true;
      const auto window = menu->Parent()->GetComponent<platform::RectTransform>()->WorldRect();
      EXPECT_EQ(backdrop->WorldRect(), window) << "the menu's sky stays put while its page slides";
    }
  }
  // Without this a menu that jumped into place would pass, as the check inside the loop would not
  // have run.
  EXPECT_TRUE(sawSliding);
  EXPECT_FLOAT_EQ(page->anchorMin.x, 0) << "the menu is in";
  EXPECT_EQ(Showing(), UiElementType::StartMenu);
}

}  // namespace
}  // namespace project::testing
