#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/screens/relations/CharacterNotifications.h"
#include "tests/game/screens/relations/PeopleWorld.h"

namespace project::testing {
namespace {

class CharacterNotificationsTest : public PeopleWorld {
 protected:
  void SetUp() override {
    StartOnTheRelationsTab();
    hero->SetAge(20);
  }

  void OpenBothPanels(const Npc& npc) {
    Press(CardOf(npc)->detailsButton);
    Press(Details()->interactionsButton);
    ASSERT_EQ(Stack()->Notifications().Count(), 2u);
  }
  // The entries about the character still in the stack.
  std::size_t EntriesAbout(const std::shared_ptr<Npc>& npc) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < Stack()->Notifications().Count(); ++i)
      if (Stack()->Notifications()[i].target == NotificationTarget(npc)) ++count;
    return count;
  }
};

TEST_F(CharacterNotificationsTest, ACharacterWhoDiesWhileItsPanelsAreOpenTakesThemOffTheStack) {
  const auto father = Relative("Father");
  OpenBothPanels(*father);
  father->Kill();
  EXPECT_EQ(EntriesAbout(father), 0u);
  EXPECT_FALSE(Details()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Interactions()->GetSceneObject()->ActiveSelf());
  // What the death brought (a funeral) is answered; then nothing is left over the tab.
  AnswerEventsOnTheirPanels();
  EXPECT_EQ(Stack()->Notifications().Count(), 0u);
  EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  EXPECT_EQ(CardOf(*father), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // A dead character's panels cannot be opened again.
  CharacterNotifications::Add(*Stack(), father, NotificationType::NpcDetails);
  EXPECT_EQ(Stack()->Notifications().Count(), 0u);
}

TEST_F(CharacterNotificationsTest, AnotherCharactersDeathLeavesThePanelsOfTheOneShown) {
  const auto mother = Relative("Mother");
  const auto friendOfTheFamily = Relative("Friend");
  OpenBothPanels(*mother);
  // Someone else's details over the mother's interactions; closing those entries ends their watches.
  CharacterNotifications::Add(*Stack(), friendOfTheFamily, NotificationType::NpcDetails);
  Stack()->RemoveNotification(friendOfTheFamily, NotificationType::NpcDetails);
  ASSERT_EQ(Stack()->Notifications().Count(), 2u);
  friendOfTheFamily->Kill();
  AnswerEventsOnTheirPanels();
  EXPECT_EQ(EntriesAbout(mother), 2u) << "another's death leaves the mother's panels";
  EXPECT_EQ(Interactions()->CurrentObj(), mother);
  EXPECT_TRUE(Interactions()->GetSceneObject()->ActiveSelf());
}

TEST_F(CharacterNotificationsTest, ACharacterWhoseEntityGoesTakesItsPanelsOffAndNothingReadsIt) {
  std::weak_ptr<Npc> gone = Relative("Friend");
  OpenBothPanels(*gone.lock());
  {
    // As an owner of a short-lived entity ends it.
    const auto npc = gone.lock();
    npc->Disable();
    npc->DestroyEntity();
  }
  EXPECT_EQ(Stack()->Notifications().Count(), 0u);
  EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  EXPECT_TRUE(gone.expired()) << "neither panel keeps the character";
  EXPECT_EQ(Details()->GetNpc(), nullptr);
  EXPECT_EQ(Interactions()->CurrentObj(), nullptr);
  // The tab follows the others still, and lists without the one that went.
  SetFriendship(*Relative("Mother"), 9);
  EXPECT_EQ(CardTexts().size(), 2u);
  for (const auto& card : Cards()) EXPECT_NE(card->GetNpc(), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
