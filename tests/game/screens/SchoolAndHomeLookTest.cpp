/*
 * Walks through the education and households screens, bringing each into a filled state and then
 * measuring it at two window sizes. Look resizes the window, lets the layout settle, gathers the
 * texts that are cut off and renders a frame; LookAtBothSizes repeats this and puts the phone's
 * size back. The steps build on one another, since a panel is opened from the state the previous
 * step left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/school/School.h"
#include "game/events/school/Study.h"
#include "game/screens/households/HouseholdsListPanel.h"
#include "platform/ui/Screen.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/SchoolAndHomeWorld.h"
#include "tests/game/screens/ScreenLook.h"

namespace project::testing {
namespace {

using core::UiElementType;

// The education and households tabs and their panels at the phone's size and in a landscape window:
// every one-line text fits its rectangle. With LIFESIM_SCREENSHOTS set, each state is kept as a picture.
class SchoolAndHomeLookTest : public SchoolAndHomeWorld {
 protected:
  void Look(const std::string& name, int width, int height) {
    platform::Screen::SetSize(width, height);
    Settle();
    const auto mine = UiElementType::Education | UiElementType::Households | UiElementType::Notifications;
    // Element types are bit flags: a screen is measured if it shares a bit with the mask, and
    // others showing at the same time are left out.
    for (const auto& screen : Screens().ActiveElements())
      if (SharesBit(screen->GetUiElementType(), mine)) EXPECT_EQ(ClippedTexts(screen), std::vector<std::string>{}) << name;
    core::testing::ScreenshotRenderer renderer(width, height);
    renderer.DrawFrame();
    renderer.Save(name + "-" + std::to_string(width) + "x" + std::to_string(height));
  }
  void LookAtBothSizes(const std::string& name) {
    Look(name, 540, 960);
    Look(name, 1280, 720);
    // Later taps are made at the phone's size again, so no step inherits the landscape layout.
    platform::Screen::SetSize(540, 960);
    Settle();
  }
};

TEST_F(SchoolAndHomeLookTest, TheSchoolAndTheHouseholdsAndTheirPanelsFitTheirTexts) {
  AgeTo(10);
  Afford(3, 500);
  OpenEducation();
  Tap("Education/Title/Content/School");
  Tap("Notifications/SchoolDetailsPanel/Points/Add");
  Tap("Notifications/SchoolDetailsPanel/Points/Add");
  const auto studies = Game::School()->AvailableStudies();
  // Both studies[0] and studies[1] are used below, so the test stops here if fewer are on offer.
  ASSERT_GE(studies.size(), 2u);
  for (int i = 0; i < 3; ++i) studies[0]->Add1SchoolPoint();
  studies[1]->Add1SchoolPoint();
  Tap("Notifications/SchoolDetailsPanel/Header/Close");
  LookAtBothSizes("Education");
  Tap("Education/Title/Content/School");
  LookAtBothSizes("SchoolDetails");
  Stack()->AddNotification(studies[0], NotificationType::StudyDetails);
  LookAtBothSizes("StudyDetails");
  Tap("Notifications/StudyDetailsPanel/Close");
  Tap("Notifications/SchoolDetailsPanel/Header/Close");

  AgeTo(30);
  Afford(10, 5000);
  OpenHouseholds();
  LookAtBothSizes("Households");
  Tap("Households/Title/Content/Diet");
  LookAtBothSizes("HouseholdVariants");
  // Takes the third variant, so the list opened by the tap on Diet must hold at least three.
  Stack()->AddNotification(ObjectAt("Households/List")->GetComponent<HouseholdsListPanel>()->Infos().at(2), NotificationType::HouseholdVariantDetails);
  LookAtBothSizes("HouseholdVariantDetails");
  Tap("Notifications/HouseholdVariantDetailsPanel/Buttons/Close");
  EXPECT_FALSE(Stack()->CurrentNotification());
}

}  // namespace
}  // namespace project::testing
