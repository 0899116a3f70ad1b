/*
 * Drives the education tab through taps and compares its school and courses entries with the live
 * game state. One test walks a table of ages, another follows school costs from the details panel
 * back to the entry, and the last accepts either of two outcomes for courses. Expected school text
 * is built from the same reserve the game uses, so a check must run after the change it is meant
 * to see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/school/Courses.h"
#include "game/events/school/School.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/screens/SchoolAndHomeWorld.h"

namespace project::testing {
namespace {

constexpr const char* SchoolEntry = "Education/Title/Content/School";
constexpr const char* SchoolText = "Education/Title/Content/School/Texts/Details";
constexpr const char* CoursesEntry = "Education/Title/Content/Courses";
constexpr const char* CoursesText = "Education/Title/Content/Courses/Texts/Details";

class EducationScreenTest : public SchoolAndHomeWorld {
 protected:
  // Reads the reserve's cost at the moment of the call, so the result is not a fixed string: with
  // class 3 and a cost text of "-" it gives "Class: 3", a line break, then "Expenses: -".
  static std::string SchoolYear(int schoolClass) {
    return "Class: " + std::to_string(schoolClass) + "\nExpenses: " + Game::School()->Reserve()->CostText();
  }
};

TEST_F(EducationScreenTest, TheEntriesOpenAtTheAgesTheGameAllowsAndSayWhy) {
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  // The sink is set through a static call and so outlasts this test's locals; the matching call
  // with null at the end detaches the recorder.
  platform::Analytics::Use(recording);
  struct Case {
    int age;
    bool school;
    int schoolClass;  // 0: the text below instead of the class and costs
    std::string schoolText;
    bool courses;
    std::string coursesText;
  };
  // The rows sit on both sides of each change: class 1 at age 6 and class 9 at 14 both equal age
  // minus 5, while ages 3 and 18 fall before and after school.
  const std::vector<Case> cases = {
      {3, false, 0, "Unavailable yet", false, "Unavailable yet"},
      {6, true, 1, "", false, "Unavailable yet"},
      {14, true, 9, "", true, "Short courses for grown-ups, each paid for once."},
      {18, false, 0, "School is over: what you learned stays with you.", true, "Short courses for grown-ups, each paid for once."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("age " + std::to_string(c.age));
    // The previous pass ended on the education tab, so the summary is shown first to make the next
    // opening a fresh one.
    Tap("Main/Tabs/Summary");
    AgeTo(c.age);
    // Dropping what the tap and the ageing recorded leaves only events from opening the tab for
    // the checks below.
    recording->Clear();
    OpenEducation();
    ASSERT_FALSE(recording->EventIds().empty());
    // A match at position 0 is a prefix test, so the event id may carry more text after the
    // screen's name.
    EXPECT_EQ(recording->EventIds().back().rfind("UiOpened:Education", 0), 0u) << recording->EventIds().back();
    EXPECT_EQ(PressableAt(SchoolEntry), c.school);
    EXPECT_EQ(TextAt(SchoolText), c.schoolClass ? SchoolYear(c.schoolClass) : c.schoolText);
    EXPECT_EQ(PressableAt(CoursesEntry), c.courses);
    EXPECT_EQ(TextAt(CoursesText), c.coursesText);
  }
  platform::Analytics::Use(nullptr);
}

TEST_F(EducationScreenTest, TheSchoolEntryAndTheSummarysSchoolCardOpenTheSchoolDetailsWhoseCostsTheEntryFollows) {
  AgeTo(8);
  Afford(5, 100);
  // From the summary's card: the education tab, the details above it.
  Tap("Summary/Body/Commitments/School");
  EXPECT_TRUE(Screens().IsShowing(core::UiElementType::Education));
  ASSERT_TRUE(Stack()->CurrentNotification());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::SchoolDetails);
  EXPECT_TRUE(Shows("Notifications/SchoolDetailsPanel"));
  // Age 8 gives class 3 by the same age minus 5 as in the table of ages.
  EXPECT_EQ(TextAt(SchoolText), SchoolYear(3));
  EXPECT_EQ(Game::School()->Reserve()->CostText(), "-");

  // An action point put into school shows in the entry's costs at once.
  Tap("Notifications/SchoolDetailsPanel/Points/Add");
  EXPECT_EQ(Game::School()->ReservedAP(), 1);
  // The cost has to move away from "-" first; otherwise the next comparison would also pass with
  // an entry that was never refreshed.
  EXPECT_NE(Game::School()->Reserve()->CostText(), "-");
  EXPECT_EQ(TextAt(SchoolText), SchoolYear(3));
  Tap("Notifications/SchoolDetailsPanel/Header/Close");
  EXPECT_FALSE(Stack()->CurrentNotification());
  EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));

  // The entry itself opens them too, with no target.
  Tap(SchoolEntry);
  ASSERT_TRUE(Stack()->CurrentNotification());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::SchoolDetails);
  EXPECT_TRUE(Stack()->CurrentNotification()->target.IsNone());
  Tap("Notifications/SchoolDetailsPanel/Header/Close");
  EXPECT_TRUE(Stack()->Notifications().Count() == 0);
}

TEST_F(EducationScreenTest, TheCoursesEntryOffersTheCoursesOnTheInteractionsPanelWhenThereIsOne) {
  AgeTo(20);
  OpenEducation();
  ASSERT_TRUE(PressableAt(CoursesEntry));
  Tap(CoursesEntry);
  // Whether a panel is registered for interactions decides which outcome is right, so the test
  // holds with or without one.
  if (Stack()->PanelOf(NotificationType::Interaction)) {
    ASSERT_TRUE(Stack()->CurrentNotification());
    EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::Interaction);
    EXPECT_EQ(Stack()->CurrentNotification()->target, NotificationTarget(Game::Courses()));
  } else {
    // Without the panel the entry would leave a dimmed screen with nothing to close.
    EXPECT_FALSE(Stack()->CurrentNotification());
    EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  }
}

}  // namespace
}  // namespace project::testing
