/*
 * Drives the summary screen of a running life and compares its cards, totals, end-turn button and
 * story log with the model behind them. Each test begins with a life on the main screens, changes
 * reserves, age or action points directly or taps through the interface, then reads texts and
 * states back by scene path. The reserves are the state most checks turn on: Hold writes them, and
 * the cards and totals are expected to follow while the summary is showing. Waiting events keep
 * the end-turn button shut, so a test that needs a year to end calls AnswerEvents first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/text/Glyphs.h"
#include "game/events/households/Household.h"
#include "game/events/school/School.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "game/screens/main/MainScreen.h"
#include "game/screens/main/SummaryScreen.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {
namespace {

using core::UiElementType;

class SummaryScreenTest : public GameScreensWorld {
 protected:
  void SetUp() override { StartLifeOnTheMainScreens(); }

  // The object at the path must carry a Text, because the component is used without a check.
  std::string TextAt(const std::string& path) { return ObjectAt(path)->GetComponent<platform::Text>()->GetText(); }
  // The money and the action points a card shows, "money/points".
  std::string CardAt(const std::string& card) {
    return TextAt("Summary/Body/" + card + "/Money/Value") + "/" + TextAt("Summary/Body/" + card + "/AP/Value");
  }
  std::string Totals() { return TextAt("Summary/Body/Header/Money") + " | " + TextAt("Summary/Body/Header/AP"); }
  // The slot must be filled by a Household: the cast gives null for anything else, and its result
  // is used at once.
  std::shared_ptr<ReservedExpanses> HouseholdReserve(core::TypeAlias slot) {
    return std::dynamic_pointer_cast<Household>(hero->Household(slot))->Reserve();
  }
  // Sets what a commitment holds aside, as its own operations leave it.
  static void Hold(const std::shared_ptr<ReservedExpanses>& reserve, int money, int points) {
    // SetBase replaces the old amount, so holding 120 after 12345 on the same reserve leaves 120,
    // not the sum.
    reserve->ReservedMoneyStat()->SetBase(money);
    reserve->ReservedActionPointsStat()->SetBase(points);
  }
  std::shared_ptr<platform::Button> EndTurn() { return ObjectAt("Summary/Body/EndTurn")->GetComponent<platform::Button>(); }
};

TEST_F(SummaryScreenTest, TheCardsAndTheTotalsFollowWhatTheCommitmentsHoldAside) {
  AnswerEvents();
  // Every household slot is emptied first, so that the totals below are made up only of amounts
  // this test sets.
  for (const core::TypeAlias slot : Hero::HouseholdSlots) Hold(HouseholdReserve(slot), 0, 0);
  Hold(Game::School()->Reserve(), 50, 1);
  Hold(HouseholdReserve(core::TypeAlias::Diet), 120, 2);
  Hold(HouseholdReserve(core::TypeAlias::Clothes), 30, 0);
  EXPECT_EQ(CardAt("Households/Diet"), "120/2");
  EXPECT_EQ(CardAt("Households/Clothes"), "30/0");
  EXPECT_EQ(CardAt("Households/Sport"), "0/0");
  EXPECT_EQ(CardAt("Commitments/School"), "50/1");
  // The totals add up the three reserves set above: 50 + 120 + 30 gives 200 money, and 1 + 2 + 0
  // gives 3 points.
  EXPECT_EQ(Totals(), "<sprite=1> 200 | <sprite=2> 3") << "the school counts whether its card shows or not";
  // Never given anything, these keep what their template shows.
  EXPECT_EQ(CardAt("Commitments/Business"), "-/-");
  EXPECT_EQ(CardAt("Commitments/Family"), "-/-");
  EXPECT_EQ(CardAt("Commitments/Job"), "-/-") << "the hero has never had a job";

  Hold(HouseholdReserve(core::TypeAlias::Diet), 12345, 2);
  EXPECT_EQ(CardAt("Households/Diet"), "12.3K/2");
  // The sum is taken from the full amounts and shortened afterwards: 12345 + 50 + 30 is 12425,
  // shown as 12.4K, though the diet card alone reads 12.3K.
  EXPECT_EQ(Totals(), "<sprite=1> 12.4K | <sprite=2> 3");

  // The pets card counts the living pets; the totals count every pet the hero has.
  hero->Money()->AddMoney(1000);
  const auto kitten = Pet::Generate("Kitten");
  ASSERT_TRUE(hero->Pets()->TryAddPet(kitten, false));
  Hold(kitten->GetReservedExpanses(), 7, 1);
  EXPECT_EQ(CardAt("Commitments/Pets"), "7/1");
  // The kitten's 7 brings the money to 12432, which still reads 12.4K, so here only the points, 3
  // + 1, prove that the pet is counted.
  EXPECT_EQ(Totals(), "<sprite=1> 12.4K | <sprite=2> 4");
  // With the diet back at 120 the money total is short enough to be shown in full, and a pet's 7
  // becomes visible in it.
  Hold(HouseholdReserve(core::TypeAlias::Diet), 120, 2);
  kitten->Kill();
  EXPECT_EQ(CardAt("Commitments/Pets"), "0/0") << "a pet's death spends what it held";
  EXPECT_EQ(Totals(), "<sprite=1> 200 | <sprite=2> 3");
  // What a dead pet's reserve holds counts in the totals, not on the card of the living pets.
  Hold(kitten->GetReservedExpanses(), 7, 1);
  // Leaving the tab and coming back makes the summary read the model anew, so the figures below
  // are not left over from before the reserve changed.
  Tap("Main/Tabs/Finance");
  Tap("Main/Tabs/Summary");
  EXPECT_EQ(CardAt("Commitments/Pets"), "0/0");
  // The dead kitten's reserve adds 7 to 200 and 1 to 3, while the card above stays at zero.
  EXPECT_EQ(Totals(), "<sprite=1> 207 | <sprite=2> 4");
}

TEST_F(SummaryScreenTest, TheSchoolCardStandsForTheJobCardInTheSchoolYears) {
  const auto shows = [&](const char* card) { return ObjectAt(std::string("Summary/Body/Commitments/") + card)->ActiveSelf(); };
  EXPECT_FALSE(shows("School"));
  EXPECT_TRUE(shows("Job"));
  AnswerEvents();
  // Five is the last age before school: the card must still be hidden here, and the single turn
  // ended below makes the hero six.
  hero->SetAge(5);
  Tap("Main/Tabs/Finance");
  Tap("Main/Tabs/Summary");
  EXPECT_FALSE(shows("School"));
  // The year the hero turns six.
  Tap("Summary/Body/EndTurn");
  ASSERT_EQ(hero->Age(), 6);
  EXPECT_TRUE(shows("School"));
  EXPECT_FALSE(shows("Job"));

  // The school card leads to the education tab, with the school's details over it.
  AnswerEvents();
  Tap("Summary/Body/Commitments/School");
  EXPECT_EQ(MainScreen::Get()->sectionButtons.Get()->CurrentSelected(), MainScreen::EducationTab);
  EXPECT_TRUE(Screens().IsShowing(core::UiElementType::Education));
  ASSERT_EQ(NotificationsScreen::Get()->Notifications().Count(), 1u);
  EXPECT_EQ(NotificationsScreen::Get()->CurrentNotification()->type, NotificationType::SchoolDetails);
}

TEST_F(SummaryScreenTest, TheEndTurnButtonWaitsForTheYearsEventsAndRemindsOfUnusedPoints) {
  EXPECT_TRUE(Events()->CurrentInstance()) << "the hero's birth is the first event";
  EXPECT_FALSE(EndTurn()->Interactable());
  const int age = hero->Age();
  Tap("Summary/Body/EndTurn");
  EXPECT_EQ(hero->Age(), age) << "a press while the year's events wait ends nothing";

  AnswerEvents();
  EXPECT_TRUE(EndTurn()->Interactable());
  // Any panel of the stack holds the year too.
  const auto stack = NotificationsScreen::Get();
  // The settings panel is added with no target, so null and the same type are what identify the
  // entry when it is removed.
  stack->AddNotification(nullptr, NotificationType::Settings);
  EXPECT_FALSE(EndTurn()->Interactable());
  stack->RemoveNotification(nullptr, NotificationType::Settings);
  EXPECT_TRUE(EndTurn()->Interactable());

  const std::string endTurn = "End the year";
  // The reminder is expected only while points are left, so the check of the label needs a hero
  // who has some.
  ASSERT_GT(hero->ActionPoints()->Base(), 0);
  EXPECT_EQ(TextAt("Summary/Body/EndTurn/Label"), endTurn + "\n<size=50%>You still have unused points " + std::string(core::Glyphs::AP));
  // Spending the whole base leaves nothing over, and the label falls back to its first line alone.
  hero->ActionPoints()->TrySpendAP(hero->ActionPoints()->Base());
  EXPECT_EQ(TextAt("Summary/Body/EndTurn/Label"), endTurn);

  // The year ends; the new one brings its events, and the button waits again.
  const int turn = Turns()->CurrentTurn();
  Tap("Summary/Body/EndTurn");
  EXPECT_EQ(Turns()->CurrentTurn(), turn + 1);
  EXPECT_EQ(hero->Age(), age + 1);
  // The new year may or may not bring an event, so the button is compared with whether one is
  // waiting instead of with a fixed value.
  EXPECT_EQ(EndTurn()->Interactable(), !Events()->CurrentInstance());
  EXPECT_EQ(TextAt("Summary/Body/Story/Viewport/Content/Text"), Events()->GetStoryLog());
  EXPECT_NE(TextAt("Summary/Body/EndTurn/Label"), endTurn) << "the points are back for the new year";
  AnswerEvents();
  EXPECT_TRUE(EndTurn()->Interactable());
}

TEST_F(SummaryScreenTest, TheStoryLogIsScrolledToItsNewestLines) {
  // Each year's events must be answered before the tap, or the button would ignore it and the log
  // would not grow.
  for (int year = 0; year < 30; ++year) {
    AnswerEvents();
    Tap("Summary/Body/EndTurn");
  }
  const auto story = ObjectAt("Summary/Body/Story")->GetComponent<platform::ScrollRect>();
  const auto content = story->content.Get();
  // If the text fitted into the view there would be nothing to scroll, and the position checked
  // next would prove nothing.
  ASSERT_GT(content->Size().y, story->viewport.Get()->Size().y) << "thirty years fill more than the view";
  // Zero is the bottom end of the scroll range, where the newest lines stand.
  EXPECT_NEAR(story->VerticalNormalizedPosition(), 0, 1e-3f);
  // A window's view is shorter: the newest lines stay in it.
  platform::Screen::SetSize(1280, 720);
  Settle();
  Settle();
  EXPECT_NEAR(story->VerticalNormalizedPosition(), 0, 1e-3f);
  platform::Screen::SetSize(540, 960);
}

// Hidden, the summary follows nothing; when its session closes, its cards let the session's
// commitments go.
TEST_F(SummaryScreenTest, TheCardsLetTheModelGoWhenTheSummaryHidesAndWhenTheSessionCloses) {
  // The screen is held past the end of the session, so that its cards can still be asked what they
  // refer to.
  const auto summary = Screen<SummaryScreen>(UiElementType::Summary);
  auto diet = HouseholdReserve(core::TypeAlias::Diet);
  Hold(diet, 10, 1);
  EXPECT_EQ(CardAt("Households/Diet"), "10/1");
  Tap("Main/Tabs/Finance");
  EXPECT_FALSE(Screens().IsShowing(UiElementType::Summary));
  EXPECT_EQ(summary->dietCard.Get()->CurrentReservedExpanses(), nullptr);
  Hold(diet, 20, 2);
  // The hidden card keeps its last text: the reserve already holds 20/2, but the card takes that
  // up only when the summary shows again.
  EXPECT_EQ(CardAt("Households/Diet"), "10/1");
  Tap("Main/Tabs/Summary");
  EXPECT_EQ(CardAt("Households/Diet"), "20/2");

  const std::weak_ptr<ReservedExpanses> held = diet;
  // The test's own pointer has to go before the session closes, or the weak pointer could never
  // expire. The summary itself is still alive here, so a card that kept the reserve would be
  // caught.
  diet.reset();
  CloseGame();
  for (const auto* card : {&summary->schoolCard, &summary->jobCard, &summary->dietCard, &summary->clothesCard, &summary->housewaresCard,
                           &summary->sportCard, &summary->petsCard})
    EXPECT_EQ(card->Get()->CurrentReservedExpanses(), nullptr);
  EXPECT_TRUE(held.expired()) << "nothing of the summary keeps the closed session's reserve";
}

}  // namespace
}  // namespace project::testing
