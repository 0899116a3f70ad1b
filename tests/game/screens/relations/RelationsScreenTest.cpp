/*
 * Checks who is listed on the relations tab, in what order, and how the list follows friendship,
 * romance and death. Whole lists of card texts are compared, so a missing, extra or misplaced card
 * fails alike. Feelings are changed both while the tab is open and while it is hidden, and the
 * next read of the cards must show the result. The last test goes from a card to the details panel
 * and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/life/analytics/HeroAnalytics.h"
#include "tests/game/screens/relations/PeopleWorld.h"

namespace project::testing {
namespace {

using Texts = std::vector<std::string>;

class RelationsScreenTest : public PeopleWorld {
 protected:
  void SetUp() override { StartOnTheRelationsTab(); }

  // Keeps the order of arrival. The recorder runs from the fixture's construction, so the opening
  // made in SetUp is among the reports.
  Texts OpenedReports() const {
    Texts reports;
    for (const auto& id : DesignEvents())
      if (id.starts_with("UiOpened:")) reports.push_back(id);
    return reports;
  }
};

TEST_F(RelationsScreenTest, ANewbornSeesTheFamilyAndTheFriendOnlyWhileTheFriendshipLasts) {
  const auto mother = Relative("Mother");
  const auto father = Relative("Father");
  const auto friendOfTheFamily = Relative("Friend");
  ASSERT_TRUE(mother && father && friendOfTheFamily);
  EXPECT_EQ(hero->Age(), 0);
  EXPECT_EQ(CardTexts(), (Texts{CardText(*mother, "Mother"), CardText(*father, "Father"), CardText(*friendOfTheFamily, "Friend")}));
  EXPECT_EQ(CardOf(*mother)->avatar.Get()->GetPicture(), mother->Avatar());
  EXPECT_NE(mother->Avatar(), nullptr);
  EXPECT_EQ(OpenedReports(), Texts{"UiOpened:Social:" + HeroAnalytics::AgeGroup()});

  // While the tab is open: the friend leaves at 0 and comes back above it; the family stays.
  SetFriendship(*friendOfTheFamily, 0);
  EXPECT_EQ(CardTexts(), (Texts{CardText(*mother, "Mother"), CardText(*father, "Father")}));
  // The mother stays at 0 from here on, so the next list shows that family needs no friendship,
  // while 1 is enough for the friend.
  SetFriendship(*mother, 0);
  SetFriendship(*friendOfTheFamily, 1);
  EXPECT_EQ(CardTexts(), (Texts{CardText(*mother, "Mother"), CardText(*father, "Father"), CardText(*friendOfTheFamily, "Friend")}));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RelationsScreenTest, AnAdultSeesTheConsortAndTheFriendsWhoCareTheDeadLeaveTheList) {
  const auto mother = Relative("Mother");
  const auto father = Relative("Father");
  const auto oldFriend = Relative("Friend");
  hero->SetAge(28);
  // Met while the tab is hidden; shown again, the tab lists them in the relations' order.
  Screens().HideUiElements(core::UiElementType::Relations, core::TransitionMode::OpenOrClose);
  const auto wife = Meet("HumanSuitor", "Spouse");
  const auto admirer = Meet("HumanSuitor", "Friend");
  const auto stranger = Meet("HumanFriend", "Friend");
  ASSERT_TRUE(wife && admirer && stranger);
  // The feelings are set outright, because generated characters may start with others. The wife
  // gets 0 and 0, the admirer only romance, and the stranger no friendship.
  SetRomance(*wife, 0);
  SetFriendship(*wife, 0);
  SetFriendship(*admirer, 0);
  SetRomance(*admirer, 12);
  SetFriendship(*stranger, 0);
  Screens().ShowUiElements(core::UiElementType::Relations, {}, core::TransitionMode::OpenOrClose);
  Settle();
  const std::string spouseName = wife->GetRelation()->Name(wife->GetGender());
  // The admirer was met after the wife but stands before her: the list goes by relation, with the
  // friends together ahead of the spouse.
  EXPECT_EQ(CardTexts(), (Texts{CardText(*mother, "Mother"), CardText(*father, "Father"), CardText(*oldFriend, "Friend"),
                                CardText(*admirer, "Friend"), CardText(*wife, spouseName)}))
      << "the consort without feelings, the admirer by romance alone, not the stranger";

  // A death changes the relations: the father leaves; a romance that ends takes the admirer with it.
  father->Kill();
  // A death can bring an event of its own, which is answered before the list is read.
  AnswerEventsOnTheirPanels();
  // The admirer's friendship is already 0, so this takes away the last feeling that kept the card.
  SetRomance(*admirer, 0);
  EXPECT_EQ(CardTexts(), (Texts{CardText(*mother, "Mother"), CardText(*oldFriend, "Friend"), CardText(*wife, spouseName)}));
  // The stranger's friendship rising is seen as well: every living character is followed.
  SetFriendship(*stranger, 3);
  // The stranger appears among the friends and not at the end, so the list is put in order again
  // when someone joins it.
  EXPECT_EQ(CardTexts(), (Texts{CardText(*mother, "Mother"), CardText(*oldFriend, "Friend"), CardText(*stranger, "Friend"),
                                CardText(*wife, spouseName)}));
  // One report comes from SetUp and one from showing the tab again; the cards that came and went
  // in between add none.
  EXPECT_EQ(OpenedReports().size(), 2u) << "each opening of the tab is reported";
}

TEST_F(RelationsScreenTest, ACardOpensItsCharactersDetailsAboveTheTabAndClosingThemReturnsToTheList) {
  const auto mother = Relative("Mother");
  const Texts before = CardTexts();
  Press(*CardOf(*mother)->detailsButton.Get()->GetSceneObject());
  ASSERT_TRUE(Stack()->CurrentNotification().has_value());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::NpcDetails);
  EXPECT_EQ(Details()->GetNpc(), mother);
  EXPECT_TRUE(Details()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  EXPECT_TRUE(Screens().IsShowing(core::UiElementType::Relations));
  // The tab lies under the modal layer: its cards take no touch.
  Press(*CardOf(*Relative("Father"))->GetSceneObject());
  // Had the press reached the father's card, the panel might have changed to him.
  EXPECT_EQ(Details()->GetNpc(), mother);

  Press(Details()->closeButton);
  EXPECT_FALSE(Stack()->CurrentNotification().has_value());
  EXPECT_EQ(Details()->GetNpc(), nullptr) << "the closed panel forgets the character";
  EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  EXPECT_EQ(CardTexts(), before);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
