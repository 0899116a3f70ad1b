#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/utilities/KiloNumbers.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/school/Courses.h"
#include "game/life/GameManagers.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "game/life/economy/MoneyStat.h"
#include "game/spine/Game.h"
#include "tests/game/screens/relations/PeopleWorld.h"

namespace project::testing {
namespace {

using Texts = std::vector<std::string>;

class InteractionsPanelTest : public PeopleWorld {
 protected:
  void SetUp() override {
    StartOnTheRelationsTab();
    hero->SetAge(20);
    analytics->Clear();
  }

  // Opened as the player opens them: the card, then the details' interactions button.
  void OpenInteractions(const Npc& npc) {
    Press(CardOf(npc)->detailsButton);
    Press(Details()->interactionsButton);
    ASSERT_TRUE(Stack()->CurrentNotification().has_value());
    ASSERT_EQ(Stack()->CurrentNotification()->type, NotificationType::Interaction);
  }
  void Open(const std::shared_ptr<core::MainController>& target) {
    Stack()->AddNotification(target, NotificationType::Interaction);
    Settle();
  }
  Texts OfferedIds() const {
    Texts ids;
    for (const auto& card : InteractionCards()) ids.push_back(card->Info()->gameEvent.lock()->Id());
    return ids;
  }
  std::string Caption(const std::string& eventId) const { return InteractionCard(eventId)->nameText.Get()->GetText(); }
  void SetMoney(int value) { hero->GetEntity()->Get<MoneyStat>()->SetBase(value); }
  // The waiting event's first outcome pressed on its panel.
  void AnswerTheEvent() {
    ASSERT_NE(CurrentEvent(), nullptr);
    ASSERT_TRUE(EventPanel()->GetSceneObject()->ActiveInHierarchy());
    AnswerEventsOnTheirPanels();
  }
};

TEST_F(InteractionsPanelTest, AnInteractionIsQueuedAnsweredAndTheListIsBuiltAnewWithWhatItChanged) {
  const auto mother = Relative("Mother");
  SetActionPoints(1);
  const float friendship = mother->GetFriendshipAndRomance()->Friendship();
  OpenInteractions(*mother);
  const auto panel = Interactions();
  EXPECT_EQ(panel->CurrentObj(), mother);
  EXPECT_EQ(panel->headerText.Get()->GetText(), mother->Name() + ": things to do together");
  EXPECT_FALSE(Details()->GetSceneObject()->ActiveSelf()) << "the details wait under the interactions";

  // A free interaction has its name alone; a priced one its price on a line of its own; one the hero
  // cannot pay for is shown but cannot be pressed.
  EXPECT_EQ(Caption("Interaction.Chat"), "Chat");
  EXPECT_TRUE(Caption("Interaction.SpendTime").starts_with("Spend time together\n<sprite=2>")) << Caption("Interaction.SpendTime");
  EXPECT_TRUE(Pressable("Interaction.SpendTime"));
  EXPECT_TRUE(Pressable("Interaction.Hug"));
  EXPECT_FALSE(Pressable("Interaction.HelpAtHome")) << "it takes two action points";
  EXPECT_EQ(InteractionCard("Interaction.Propose"), nullptr) << "not offered to a mother at all";
  Press(*InteractionCard("Interaction.HelpAtHome")->GetSceneObject());
  EXPECT_EQ(CurrentEvent(), nullptr);

  Press(*InteractionCard("Interaction.SpendTime")->GetSceneObject());
  ASSERT_NE(CurrentEvent(), nullptr);
  EXPECT_EQ(CurrentEvent()->GetGameEvent()->Id(), "Interaction.SpendTime");
  EXPECT_EQ(CurrentEvent()->Target(), mother->GetEntity());
  EXPECT_EQ(DesignEvents(), Texts{"Interaction:Interaction.SpendTime:" + HeroAnalytics::AgeGroup()});
  EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf()) << "the event shows above the interactions";
  EXPECT_EQ(Stack()->Notifications().Count(), 3u);

  // Answered, the event leaves; the list is built anew: the afternoon took the last action point.
  AnswerTheEvent();
  ASSERT_EQ(Stack()->CurrentNotification()->type, NotificationType::Interaction);
  EXPECT_TRUE(panel->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Pressable("Interaction.SpendTime"));
  EXPECT_FALSE(Pressable("Interaction.Hug"));
  EXPECT_TRUE(Pressable("Interaction.Chat"));
  EXPECT_FLOAT_EQ(mother->GetFriendshipAndRomance()->Friendship(), friendship + 8);

  // Back to the details, which show the new friendship; closed, the tab is all there is.
  Press(panel->closeButton);
  ASSERT_EQ(Stack()->CurrentNotification()->type, NotificationType::NpcDetails);
  EXPECT_EQ(Details()->GetNpc(), mother);
  EXPECT_EQ(Details()->friendshipText.Get()->GetText(), core::KiloNumbers::WholeGrouped(friendship + 8));
  Press(Details()->closeButton);
  EXPECT_EQ(Stack()->Notifications().Count(), 0u);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(InteractionsPanelTest, TheCoursesAndAnOwnedItemOfferTheirOwnEventsAndReportTheirKind) {
  // The courses: no target, in their own order, each priced in money.
  SetMoney(30);
  Open(Game::Courses());
  EXPECT_EQ(Interactions()->headerText.Get()->GetText(), "Courses");
  EXPECT_EQ(OfferedIds(), (Texts{"Course.Cooking", "Course.FirstAid", "Course.Languages"}));
  EXPECT_TRUE(Pressable("Course.Cooking"));
  EXPECT_TRUE(Pressable("Course.FirstAid"));
  EXPECT_FALSE(Pressable("Course.Languages"));
  Press(*InteractionCard("Course.FirstAid")->GetSceneObject());
  EXPECT_EQ(CurrentEvent()->Target(), nullptr);
  AnswerTheEvent();
  EXPECT_EQ(hero->Money()->MoneyLeft(), 10);
  EXPECT_FALSE(Pressable("Course.Cooking")) << "rebuilt after the course was paid for";
  Press(Interactions()->closeButton);

  // An owned item: its own events about it.
  const auto item = GameManagers::Find<ItemsManager>()->GetElementById("OldCookbook")->CreateItem();
  item->AddToInventory(hero->GetEntity()->GetExisting<Inventory>());
  Open(item);
  EXPECT_EQ(Interactions()->headerText.Get()->GetText(), "Old cookbook: ways to use it");
  EXPECT_EQ(OfferedIds(), Texts{"Item.ReadCookbook"});
  Press(*InteractionCard("Item.ReadCookbook")->GetSceneObject());
  EXPECT_EQ(CurrentEvent()->Target(), item->GetEntity());
  AnswerTheEvent();
  Press(Interactions()->closeButton);

  // Anything else is not a target of the panel.
  log.Clear();
  Open(hero);
  EXPECT_EQ(log.Errors(), Texts{"Not implemented"});
  EXPECT_TRUE(InteractionCards().empty());
  Stack()->RemoveNotification(hero, NotificationType::Interaction);

  const std::string ageGroup = HeroAnalytics::AgeGroup();
  EXPECT_EQ(DesignEvents(), (Texts{"CourseCompleted:Course.FirstAid:" + ageGroup, "ItemUse:Item.ReadCookbook:" + ageGroup}));
}

// The pack gives every relation of a grown-up hero, and the courses, at least three interactions.
TEST_F(InteractionsPanelTest, EveryRelationAndTheCoursesOfferAtLeastThreeInteractions) {
  hero->SetAge(30);
  const auto husband = Meet("HumanSuitor", "Spouse");
  SetRomance(*husband, 60);
  SetFriendship(*husband, 60);
  for (const std::string relation : {"Mother", "Father", "Friend", "Spouse"}) {
    SCOPED_TRACE(relation);
    const auto npc = Relative(relation);
    ASSERT_NE(npc, nullptr);
    Open(npc);
    EXPECT_GE(InteractionCards().size(), 3u);
    Press(Interactions()->closeButton);
  }
  Open(Game::Courses());
  EXPECT_GE(InteractionCards().size(), 3u);
}

}  // namespace
}  // namespace project::testing
