#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/events/school/School.h"
#include "game/events/school/SchoolStatusComponent.h"
#include "game/events/school/Study.h"
#include "game/life/creatures/IntelligenceStat.h"
#include "game/screens/education/SchoolDetailsPanel.h"
#include "game/screens/education/StudyCard.h"
#include "game/screens/education/StudyDetailsPanel.h"
#include "platform/engine/assets/Picture.h"
#include "tests/game/screens/SchoolAndHomeWorld.h"

namespace project::testing {
namespace {

constexpr const char* Panel = "Notifications/SchoolDetailsPanel";

class SchoolDetailsPanelTest : public SchoolAndHomeWorld {
 protected:
  void OpenDetails() {
    Stack()->AddNotification(nullptr, NotificationType::SchoolDetails);
    Settle();
    ASSERT_TRUE(Shows(Panel));
  }
  std::shared_ptr<SchoolDetailsPanel> Details() { return ObjectAt(Panel)->GetComponent<SchoolDetailsPanel>(); }
  std::vector<std::shared_ptr<StudyCard>> Cards() {
    std::vector<std::shared_ptr<StudyCard>> cards;
    for (const auto& child : Details()->studiesGroup.Get()->Children()) cards.push_back(std::dynamic_pointer_cast<StudyCard>(child));
    return cards;
  }
  void Press(const platform::SceneReference<platform::Button>& button) { GameScreensWorld::Tap(*button.Get()->GetSceneObject()); Settle(); }
  // The cards' grades, in order.
  std::vector<std::string> Grades() {
    std::vector<std::string> grades;
    for (const auto& card : Cards()) grades.push_back(card->gradeText.Get()->GetText());
    return grades;
  }
  // Per card: whether its add and its remove button can be pressed, as "+-", "+ ", " -" or "  ".
  std::vector<std::string> PointButtons() {
    std::vector<std::string> buttons;
    for (const auto& card : Cards())
      buttons.push_back(std::string(card->addSchoolPointButton.Get()->IsInteractable() ? "+" : " ") +
                        (card->removeSchoolPointButton.Get()->IsInteractable() ? "-" : " "));
    return buttons;
  }
  // The lit marks of a card.
  int Lit(const StudyCard& card) {
    int lit = 0;
    for (const auto* image : {&card.firstSchoolPointImage, &card.secondSchoolPointImage, &card.thirdSchoolPointImage})
      lit += image->Get()->color == card.enabledSchoolPointColor ? 1 : 0;
    return lit;
  }
  std::string PointsLeft() { return TextAt(std::string(Panel) + "/Left/Number"); }
  std::string Reserved() { return TextAt(std::string(Panel) + "/Points/Number"); }
};

TEST_F(SchoolDetailsPanelTest, PointsAreSpreadAndTakenBackAndEveryButtonStopsAtItsLimit) {
  AgeTo(9);
  Afford(2, 100);
  OpenDetails();
  const auto school = Game::School();
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), school->AvailableStudies().size());
  ASSERT_GE(cards.size(), 3u);
  EXPECT_EQ(TextAt(std::string(Panel) + "/Points/Costs"), "Expenses <sprite=2>:");

  // Nothing put in: no points, nothing to spread or take back.
  EXPECT_EQ(Reserved(), "0");
  EXPECT_EQ(PointsLeft(), "0");
  EXPECT_TRUE(PressableAt(std::string(Panel) + "/Points/Add"));
  EXPECT_FALSE(PressableAt(std::string(Panel) + "/Points/Remove"));
  for (const auto& buttons : PointButtons()) EXPECT_EQ(buttons, "  ");
  for (const auto& grade : Grades()) EXPECT_EQ(grade, "2");

  // Both free action points into school: six school points, and the add button stops.
  Tap(std::string(Panel) + "/Points/Add");
  Tap(std::string(Panel) + "/Points/Add");
  EXPECT_EQ(Reserved(), "2");
  EXPECT_EQ(PointsLeft(), "6");
  EXPECT_FALSE(PressableAt(std::string(Panel) + "/Points/Add")) << "no free action point is left";
  EXPECT_TRUE(PressableAt(std::string(Panel) + "/Points/Remove"));

  // Three on the first study fill it; two on the second, one on the third spend them all.
  for (int i = 0; i < 3; ++i) Press(cards[0]->addSchoolPointButton);
  for (int i = 0; i < 2; ++i) Press(cards[1]->addSchoolPointButton);
  Press(cards[2]->addSchoolPointButton);
  EXPECT_EQ(PointsLeft(), "0");
  std::vector<std::string> grades = Grades();
  EXPECT_EQ(std::vector<std::string>(grades.begin(), grades.begin() + 3), (std::vector<std::string>{"5", "4", "3"}));
  EXPECT_EQ((std::vector<int>{Lit(*cards[0]), Lit(*cards[1]), Lit(*cards[2])}), (std::vector<int>{3, 2, 1}));
  std::vector<std::string> buttons = PointButtons();
  EXPECT_EQ(std::vector<std::string>(buttons.begin(), buttons.begin() + 4), (std::vector<std::string>{" -", " -", " -", "  "}));
  Press(cards[0]->addSchoolPointButton);
  EXPECT_EQ(cards[0]->CurrentStudy()->CurrentSchoolPoints(), 3) << "a full study takes no more";

  // One action point back takes its three points from the last studies that have some.
  Tap(std::string(Panel) + "/Points/Remove");
  EXPECT_EQ(Reserved(), "1");
  EXPECT_EQ(PointsLeft(), "0");
  grades = Grades();
  EXPECT_EQ(std::vector<std::string>(grades.begin(), grades.begin() + 3), (std::vector<std::string>{"5", "2", "2"}));
  EXPECT_EQ(Lit(*cards[1]), 0);
  EXPECT_TRUE(PressableAt(std::string(Panel) + "/Points/Add")) << "the point came back to the hero";

  // A point taken off a study is free to spread again.
  Press(cards[0]->removeSchoolPointButton);
  EXPECT_EQ(PointsLeft(), "1");
  EXPECT_EQ(cards[0]->gradeText.Get()->GetText(), "4");
  buttons = PointButtons();
  EXPECT_EQ(std::vector<std::string>(buttons.begin(), buttons.begin() + 2), (std::vector<std::string>{"+-", "+ "}));
  Tap(std::string(Panel) + "/Points/Remove");
  EXPECT_EQ(Reserved(), "0");
  EXPECT_EQ(school->UsedSchoolPoints(), 0);
  EXPECT_FALSE(PressableAt(std::string(Panel) + "/Points/Remove"));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A button that says details spends none of the player's points, whether points are left or not.
TEST_F(SchoolDetailsPanelTest, TheDetailsButtonOfAStudyOnlyOpensItsDetails) {
  AgeTo(7);
  Afford(1, 100);
  OpenDetails();
  const auto school = Game::School();
  for (const bool pointsLeft : {false, true}) {
    SCOPED_TRACE(pointsLeft ? "with points to spread" : "with none");
    if (pointsLeft) Tap(std::string(Panel) + "/Points/Add");
    log.Clear();
    const auto card = Cards()[0];
    const auto study = card->CurrentStudy();
    const int left = school->AvailableSchoolPoints();
    Press(card->studyDetailsButton);
    ASSERT_TRUE(Stack()->CurrentNotification());
    EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::StudyDetails);
    EXPECT_EQ(Stack()->CurrentNotification()->target, NotificationTarget(study));
    EXPECT_EQ(study->CurrentSchoolPoints(), 0);
    EXPECT_EQ(school->AvailableSchoolPoints(), left);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // The study's picture, name and description; closing it returns to the school.
    const auto details = ObjectAt("Notifications/StudyDetailsPanel")->GetComponent<StudyDetailsPanel>();
    EXPECT_TRUE(Shows("Notifications/StudyDetailsPanel"));
    EXPECT_FALSE(Shows(Panel));
    EXPECT_EQ(details->CurrentStudy(), study);
    EXPECT_EQ(details->nameText.Get()->GetText(), study->Name());
    EXPECT_EQ(details->descriptionText.Get()->GetText(), study->Description());
    ASSERT_NE(details->icon.Get()->GetPicture(), nullptr);
    EXPECT_EQ(details->icon.Get()->GetPicture()->Location(), "pictures/studies/" + study->Id().substr(5) + ".png");
    Tap("Notifications/StudyDetailsPanel/Close");
    EXPECT_EQ(details->CurrentStudy(), nullptr);
    ASSERT_TRUE(Stack()->CurrentNotification());
    EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::SchoolDetails);
    EXPECT_TRUE(Shows(Panel));
    EXPECT_EQ(Cards()[0]->CurrentStudy(), study);
  }
}

// The spread reaches the year's end through the panel, and the next year starts from it; what the
// hero cannot pay for again is left out.
TEST_F(SchoolDetailsPanelTest, TheYearsEndAppliesTheSpreadAndTheNextYearStartsFromIt) {
  AgeTo(6);
  Afford(10, 100);
  OpenDetails();
  const auto school = Game::School();
  Tap(std::string(Panel) + "/Points/Add");
  const auto cards = Cards();
  ASSERT_GE(cards.size(), 2u);
  for (int i = 0; i < 3; ++i) Press(cards[0]->addSchoolPointButton);
  const auto first = cards[0]->CurrentStudy();
  const float intelligence = hero->GetEntity()->Get<IntelligenceStat>()->Current();
  const std::int32_t yearIndex = school->CurrentSchoolYearIndex();
  Tap(std::string(Panel) + "/Header/Close");

  Tap("Summary/Body/EndTurn");
  AnswerEvents();
  Settle();
  ASSERT_EQ(hero->Age(), 7);
  // Reading: half a point of intelligence for each of its three school points; the year's own events
  // may add to it.
  EXPECT_GE(hero->GetEntity()->Get<IntelligenceStat>()->Current() - intelligence, 1.5f - 1e-4f);
  const auto status = school->GetEntity()->Get<SchoolStatusComponent>();
  ASSERT_NE(status, nullptr);
  ASSERT_GT(status->years.size(), static_cast<std::size_t>(yearIndex));
  const auto& recorded = status->years[yearIndex].studies;
  ASSERT_FALSE(recorded.empty());
  EXPECT_EQ(recorded[0].id, first->Id());
  EXPECT_EQ(recorded[0].schoolPoints, 3);

  // The new year's cards start from last year's spread, its action point reserved again.
  OpenDetails();
  EXPECT_EQ(Reserved(), "1");
  const auto again = Cards();
  const auto same = std::find_if(again.begin(), again.end(), [&](const auto& card) { return card->CurrentStudy() == first; });
  if (same != again.end()) {
    EXPECT_EQ((*same)->gradeText.Get()->GetText(), "5");
  }
  Tap(std::string(Panel) + "/Header/Close");
}

}  // namespace
}  // namespace project::testing
