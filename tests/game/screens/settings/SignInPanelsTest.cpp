#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/selection/RadioButton.h"
#include "game/screens/settings/AndroidPGSSignInButton.h"
#include "game/screens/settings/AndroidSettingsPanel.h"
#include "game/screens/settings/IOSSettingsPanel.h"
#include "platform/engine/Engine.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/testing/UiTestHarness.h"
#include "tests/game/screens/StartupWorld.h"
#include "tests/support/TempFolder.h"

namespace project::testing {
namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// The settings' two sign-in panels from the repository's templates, on a canvas of their own, against
// the desktop's game services over a cloud folder.
class SignInPanelsTest : public StartupWorld {
 protected:
  SignInPanelsTest() {
    // The start-up first, for the texts; it finds no services then and makes no controller.
    Launch();
    platform::GameServices::Use(services);
    core::CloudSaveControllers::SetAndroidPlayGamesServices(controller);
    controller->Initialize();
    root = harness.Load(nlohmann::json::parse(R"({"name": "Root", "components": [{"kind": "RectTransform"}, {"kind": "Canvas", "fields": {"sortOrder": 100}},
        {"kind": "GraphicRaycaster"},
        {"kind": "VerticalLayoutGroup", "fields": {"childControlWidth": true, "childControlHeight": true, "childForceExpandHeight": false}}],
      "children": [{"name": "Services", "template": "templates/ui/settings/AndroidSettingsPanel.json"},
                   {"name": "SignIn", "template": "templates/ui/settings/AndroidPGSSignInButton.json"}]})"),
                        "sign-in panels");
    panel = harness.Find("Root/Services")->GetComponent<AndroidSettingsPanel>();
    signIn = harness.Find("Root/SignIn")->GetComponent<AndroidPGSSignInButton>();
    panel->Hide(OpenOrClose);
    signIn->Hide(OpenOrClose);
  }
  ~SignInPanelsTest() override {
    core::CloudSaveControllers::SetAndroidPlayGamesServices(nullptr);
    platform::GameServices::Use(nullptr);
  }

  void ShowBoth() {
    panel->Show({}, OpenOrClose);
    signIn->Show({}, OpenOrClose);
    harness.Layout();
  }
  // The clicks as the buttons deliver them (the game's screens of the start-up lie over this canvas).
  void PressSignIn() { signIn->signInButton.Get()->OnClick().Invoke(); }
  void PressToggle() { panel->signedInRadioButton.Get()->button.Get()->OnClick().Invoke(); }
  // The services answer on the frame loop.
  void Answer() { harness.Frames(3); }

  bool ToggleOn() const { return panel->signedInRadioButton.Get()->Selected(); }
  std::string Picture() const { return panel->gameControllerPicture.Get()->PictureLocation(); }
  std::string State() const { return panel->pgsStateText.Get()->GetText(); }
  bool SignInButtonThere() const { return harness.Find("Root/SignIn")->ActiveInHierarchy(); }

  // Toggle, picture, text and the separate button as they must look for the sign-in.
  void ExpectLooksSignedIn(bool signedIn) const {
    EXPECT_EQ(ToggleOn(), signedIn);
    EXPECT_EQ(Picture(), signedIn ? "pictures/settings/services-on.png" : "pictures/settings/services-off.png");
    EXPECT_EQ(State(), core::Localization::Localize(signedIn ? "Settings.Services.SignedIn" : "Settings.Services.SignedOut"));
    EXPECT_EQ(SignInButtonThere(), !signedIn);
  }

  testsupport::TempFolder cloud;
  std::shared_ptr<platform::LocalGameServices> services = std::make_shared<platform::LocalGameServices>(cloud.Path());
  std::shared_ptr<core::AndroidPlayGamesServicesController> controller = std::make_shared<core::AndroidPlayGamesServicesController>(services);
  platform::UiTestHarness harness{540, 960};
  std::shared_ptr<platform::SceneObject> root;
  std::shared_ptr<AndroidSettingsPanel> panel;
  std::shared_ptr<AndroidPGSSignInButton> signIn;
};

TEST_F(SignInPanelsTest, TheToggleSignsInAndOutAndThePanelFollowsASignInMadeElsewhere) {
  ShowBoth();
  ExpectLooksSignedIn(false);
  EXPECT_NE(State(), "") << "the texts are in the English table";

  // The separate button signs in; the panel follows once the services answer.
  PressSignIn();
  Answer();
  ASSERT_TRUE(controller->SignedIn().Value());
  ExpectLooksSignedIn(true);

  // The toggle signs out at once, and in again after the answer.
  PressToggle();
  EXPECT_FALSE(controller->SignedIn().Value());
  ExpectLooksSignedIn(false);
  PressToggle();
  Answer();
  EXPECT_TRUE(controller->SignedIn().Value());
  ExpectLooksSignedIn(true);

  // A sign-out made by anything else shows too.
  controller->SignOut();
  ExpectLooksSignedIn(false);

  // A refused sign-in leaves everything signed out.
  services->Settings().signInResult = platform::SignInResult::Failed;
  PressSignIn();
  Answer();
  ExpectLooksSignedIn(false);
}

TEST_F(SignInPanelsTest, AHiddenPanelNeitherSignsInNorFollowsTheSignIn) {
  ShowBoth();
  panel->Hide(OpenOrClose);
  const int requests = services->RequestCount();
  panel->OnChildClick(panel->signedInRadioButton.Get());
  Answer();
  EXPECT_EQ(services->RequestCount(), requests) << "a click reaching the hidden panel asks nothing";
  EXPECT_FALSE(controller->SignedIn().Value());

  // Its subscription ended with the hide: a sign-in now leaves its look alone until it shows again.
  controller->SignIn(platform::SignInInteractivity::NoPrompt);
  Answer();
  ASSERT_TRUE(controller->SignedIn().Value());
  EXPECT_FALSE(ToggleOn());
  panel->Show({}, OpenOrClose);
  EXPECT_TRUE(ToggleOn());
}

TEST_F(SignInPanelsTest, WithoutThePlatformsControllerTheSignInButtonIsAwayAndClicksDoNothing) {
  core::CloudSaveControllers::SetAndroidPlayGamesServices(nullptr);
  ShowBoth();
  EXPECT_FALSE(SignInButtonThere());
  const int requests = services->RequestCount();
  panel->OnChildClick(panel->signedInRadioButton.Get());
  Answer();
  EXPECT_EQ(services->RequestCount(), requests);
}

TEST(SettingsPanelsKeysTest, ThePlatformPanelsOfferTheirTextsInFieldOrder) {
  AndroidSettingsPanel android;
  android.enabledPGSText = {"A.On", "on"};
  android.disabledPGSText = {"A.Off", "off"};
  EXPECT_EQ(android.LocalizationKeyValue(), (std::vector<core::LocalizationKeyValuePair>{{"A.On", "on"}, {"A.Off", "off"}}));
  IOSSettingsPanel ios;
  ios.enabledGCText = {"I.On", "on"};
  ios.checkICloudText = {"I.Cloud", "cloud"};
  ios.disableGCText = {"I.Off", "off"};
  EXPECT_EQ(ios.LocalizationKeyValue(),
            (std::vector<core::LocalizationKeyValuePair>{{"I.On", "on"}, {"I.Cloud", "cloud"}, {"I.Off", "off"}}));
}

}  // namespace
}  // namespace project::testing
