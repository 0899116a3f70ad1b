/*
 * Taps through the settings on the game's running screens and checks what reaches the game cycle,
 * the notification stack, the sign-in state and the application's quit request. A recording cycle
 * controller takes the place of the real one and marks any request that arrives while the settings
 * notification is still current, so a wrong order of closing and leaving shows up as a different
 * string. The looping tests start a life, open the panel, use it and then close the game and quit,
 * so that the next pass begins from a new start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/screens/notifications/NotificationsScreen.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"
#include "platform/gameservices/GameServices.h"
#include "tests/game/screens/GameScreensWorld.h"
#include "tests/support/TempFolder.h"

namespace project::testing {
namespace {

using core::UiElementType;

constexpr const char* Panel = "Notifications/SettingsPanel";

// Only the current notification counts: settings covered by another one give false, and so does an
// empty stack, because the pointer is tested before its type is read.
bool SettingsOnTheStack() {
  const auto& current = NotificationsScreen::Get()->CurrentNotification();
  return current && current->type == NotificationType::Settings;
}

// The game cycle's requests as they arrive, each with whether the settings were still on the stack.
class RecordingCycle final : public IGameCycleController {
 public:
  void NewGame() override { Record("NewGame"); }
  void HotLoadGame(const std::shared_ptr<core::ISaveMeta>&) override { Record("HotLoadGame"); }
  void ExitToMainMenu() override { Record("ExitToMainMenu"); }
  void TryCreateAutoSave(bool createCloudSave, bool ignoreCloudInterval) override {
    // Both flags end up in the text: (false, false) is recorded as "TryCreateAutoSave(local)" and
    // (true, true) as "TryCreateAutoSave(cloud, now)".
    Record(std::string("TryCreateAutoSave(") + (createCloudSave ? "cloud" : "local") + (ignoreCloudInterval ? ", now)" : ")"));
  }
  void Continue() override {}
  void CreateManualSave() override {}
  bool ShouldSave() const override { return true; }
  bool IsSaveForbidden() const override { return false; }
  void ForbidSave() override {}
  void AllowSave() override {}
  void DontLoadOnFocus() override {}

  std::vector<std::string> calls;

 private:
  // The stack is read at the moment of the call, so an expected plain "ExitToMainMenu" matches
  // only if the panel had already left.
  void Record(const std::string& call) { calls.push_back(SettingsOnTheStack() ? call + " under the settings" : call); }
};

// The settings opened from the hero's bar during a life on the game's screens.
class SettingsPanelTest : public GameScreensWorld {
 protected:
  // The services are shared by the whole process, so they are withdrawn here, even after a failed
  // assertion has ended the test early.
  ~SettingsPanelTest() override { platform::GameServices::Use(nullptr); }

  void StartWithCycle() {
    StartLifeOnTheMainScreens();
    App::SetGameCycleController(cycle);
  }
  // Returns void because a failing ASSERT leaves the function with a plain return.
  void OpenSettings() {
    Tap("HeroShortInfo/Settings");
    ASSERT_TRUE(Active(Panel)) << "the bar's button puts the panel on the stack";
    ASSERT_TRUE(SettingsOnTheStack());
  }
  // Also false when the object itself is switched on but a parent is not.
  bool Active(const std::string& path) { return ObjectAt(path)->ActiveInHierarchy(); }

  std::shared_ptr<RecordingCycle> cycle = std::make_shared<RecordingCycle>();
};

TEST_F(SettingsPanelTest, EachButtonTakesThePanelOffTheStackBeforeItsWayOut) {
  // The expected calls carry no " under the settings" ending, which is how the table demands that
  // the panel goes first. Only Quit may raise the quit request.
  struct Row {
    const char* button;
    std::vector<std::string> calls;
    bool quits;
  };
  for (const Row& row : {Row{"Close", {}, false},
                         Row{"ToStartMenu", {"TryCreateAutoSave(local)", "ExitToMainMenu"}, false},
                         Row{"Quit", {}, true}}) {
    SCOPED_TRACE(row.button);
    StartWithCycle();
    bool settingsWhenQuitting = false;
    // Looks at the stack while the application is quitting, a moment the checks after the tap
    // cannot see. In the rows that do not quit the flag simply keeps its false.
    const auto quitting = engine.Application().OnQuitting().Subscribe([&](const platform::Unit&) { settingsWhenQuitting = SettingsOnTheStack(); });
    OpenSettings();
    if (std::string(row.button) == "Close") LookAtBothSizes("SettingsPanel", UiElementType::Notifications);
    Tap(std::string(Panel) + "/" + row.button);
    EXPECT_FALSE(Active(Panel));
    EXPECT_FALSE(SettingsOnTheStack());
    EXPECT_EQ(cycle->calls, row.calls) << "the year played is saved before the exit, which does not save";
    EXPECT_EQ(engine.Application().IsQuitRequested(), row.quits) << "one click quits";
    EXPECT_FALSE(settingsWhenQuitting);
    // The handler writes to a local of this pass, so it has to be gone before the pass ends.
    quitting->Dispose();
    // One recorder serves all rows; without this, the two calls of ToStartMenu would still be
    // there when Quit expects none.
    cycle->calls.clear();
    CloseGame();
    Quit();
  }
}

TEST_F(SettingsPanelTest, TheSignInPanelsAreThereOnlyWithACloudFolder) {
  for (const bool cloudFolder : {false, true}) {
    SCOPED_TRACE(cloudFolder ? "with a cloud folder" : "without a cloud folder");
    testsupport::TempFolder cloud;
    // Has to come before the start-up, which makes the services controller only if it finds
    // services.
    platform::GameServices::UseDesktop(cloudFolder ? std::optional(cloud.Path()) : std::nullopt);
    StartWithCycle();
    const auto services = App::AndroidPlayGamesServices();
    ASSERT_EQ(services != nullptr, cloudFolder);
    OpenSettings();
    EXPECT_EQ(Active(std::string(Panel) + "/Services"), cloudFolder);
    if (cloudFolder) {
      ASSERT_TRUE(services->SignedIn().Value()) << "the start-up signs the player in again without asking";
      EXPECT_FALSE(Active(std::string(Panel) + "/SignIn"));
      LookAtBothSizes("SettingsPanelSignedIn", UiElementType::Notifications);
      Tap(std::string(Panel) + "/Services/Toggle");
      Wait(0.3f);
      EXPECT_FALSE(services->SignedIn().Value());
      EXPECT_TRUE(Active(std::string(Panel) + "/SignIn"));
      LookAtBothSizes("SettingsPanelSignedOut", UiElementType::Notifications);
    } else {
      // Nobody is signed in here either, yet the button stays away: it depends on there being
      // services as well as on the sign-in state.
      EXPECT_FALSE(Active(std::string(Panel) + "/SignIn"));
    }
    Tap(std::string(Panel) + "/Close");
    CloseGame();
    Quit();
  }
}

TEST_F(SettingsPanelTest, TheSettingsScreenLeavesToTheStartMenuAfterTheSaveAndQuits) {
  StartWithCycle();
  AnswerEvents();
  Screens().ShowUiElements(UiElementType::Settings, {}, core::TransitionMode::OpenOrClose);
  Settle();
  LookAtBothSizes("SettingsScreen", UiElementType::Settings);
  Tap("Settings/Page/Content/ToStartMenu");
  EXPECT_EQ(cycle->calls, (std::vector<std::string>{"TryCreateAutoSave(local)", "ExitToMainMenu"}));
  // The recorder's ExitToMainMenu only notes the call, so the screen is still up and its Quit
  // button can be tapped in the same life.
  Tap("Settings/Page/Content/Quit");
  EXPECT_TRUE(engine.Application().IsQuitRequested());
}

}  // namespace
}  // namespace project::testing
