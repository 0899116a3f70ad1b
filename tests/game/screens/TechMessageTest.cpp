/*
 * Opens the tech message screen in its different modes and checks the text, the buttons and what
 * pressing them does. The mode travels as an integer in the UiContext given when the screen is
 * shown. The first test runs a table of contexts through one started game, hiding the message
 * between cases; the second follows the retry button back to the start menu. Start has to come
 * first in each, since the helpers work on the running screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/input/InputController.h"
#include "game/screens/techmessage/TechMessageScreen.h"
#include "game/spine/startup/AppConfig.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/screens/CycleWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

class TechMessageTest : public CycleWorld {
 protected:
  std::shared_ptr<TechMessageScreen> Message() { return Screens().GetInstance<TechMessageScreen>(UiElementType::TechMessage); }
  void ShowMessage(const core::UiContext& context) {
    Screens().ShowUiElements(UiElementType::TechMessage, context, core::TransitionMode::OpenOrClose);
    // Half a second of frames lets the screen finish opening before a test reads or taps it.
    Wait(0.5f);
  }
  bool Shown(const std::string& child) { return harness.Find(std::string(TechMessagePath) + "/Card/" + child)->ActiveSelf(); }
  std::string Text() { return Message()->text.Get()->GetText(); }
};

TEST_F(TechMessageTest, EachModeShowsItsTextAndEitherRetryOrTheStorePage) {
  Start();
  struct Case {
    core::UiContext context;
    std::string text;
    bool retry;
    bool logged;
  };
  const std::vector<Case> cases = {
      {core::UiContext(0), "The game cannot reach the internet. Check your connection and try again.", true, false},
      {core::UiContext(1), "This life was saved by a newer version of the game. Update the game to go on living it.", false, false},
      {core::UiContext(2), "This version of the game can no longer be played. Get the new one from the store.", false, false},
      // A context that is no mode shows the no-internet message and says so in the log.
      {core::UiContext(7), "The game cannot reach the internet. Check your connection and try again.", true, true},
      {core::UiContext(), "The game cannot reach the internet. Check your connection and try again.", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Errors are counted for each case, so those of the case before are dropped.
    log.Clear();
    // Input is restricted on purpose beforehand, so that the check below shows the message itself
    // lifting the restriction.
    App::InputController()->SwitchToRestricted();
    ShowMessage(c.context);
    EXPECT_FALSE(App::InputController()->IsRestricted()) << "the message can be answered";
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(Shown("Retry"), c.retry);
    EXPECT_EQ(Shown("Store"), !c.retry);
    EXPECT_EQ(log.Errors().size(), c.logged ? 1u : 0u);
    // An empty context has no integer to name the picture after. It is among the logged cases,
    // which are skipped here.
    if (!c.logged) Screenshot("TechMessage-" + std::to_string(*c.context.Int()));
    if (!c.retry) {
      // The opener keeps its list across cases, so the second store case starts from one entry and
      // must end with two.
      const std::size_t before = opener->Opened().size();
      harness.Tap(std::string(TechMessagePath) + "/Card/Store");
      ASSERT_EQ(opener->Opened().size(), before + 1);
      EXPECT_EQ(opener->Opened().back(), App::GetAppConfig()->StoreURL());
    }
    Screens().HideUiElements(UiElementType::TechMessage, core::TransitionMode::OpenOrClose);
    Wait(0.5f);
  }
}

TEST_F(TechMessageTest, RetryHidesTheMessageAndContinuesOnceHoweverOftenItWasShown) {
  Start();
  // The start menu is put away first, so that finding it at the end can only come from the retry.
  Screens().HideUiElements(UiElementType::StartMenu, core::TransitionMode::OpenOrClose);
  ShowMessage(core::UiContext(0));
  ShowMessage(core::UiContext(0));
  // Showing the message twice must leave one listener on the button, or a single tap would
  // continue the game twice.
  EXPECT_EQ(Message()->retryButton.Get()->OnClick().ListenerCount(), 1u);
  harness.Tap(std::string(TechMessagePath) + "/Card/Retry");
  Wait(1.0f);
  EXPECT_EQ(Showing(), UiElementType::StartMenu) << "continued without a save: the start menu";
}

}  // namespace
}  // namespace project::testing
