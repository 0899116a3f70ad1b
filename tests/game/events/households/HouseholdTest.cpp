/*
 * Drives a hero's households through choosing, paying, switching and saving, and compares what the
 * hero has left with what the household holds. The fixture registers the blueprints; a test then
 * makes the hero, may set its points and money with Pay, and acts either on one household or
 * through the turns manager, which reaches all four. A chosen variant moves its cost out of the
 * hero's pool and purse into the household's reserve, so the checks look at both sides. Index -1
 * stands for no variant. The last test pins the saved bytes of the chosen index.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/households/Household.h"
#include "game/events/households/HouseholdSettings.h"
#include "game/events/households/HouseholdStatusComponent.h"
#include "game/events/households/HouseholdVariant.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/game/life/YearWorld.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using nlohmann::json;

// The name doubles as localization key and tempValue, and the refusal messages checked below quote
// it. Leaving out the effects gives a variant that changes no stat, as with Gym, so the happiness
// sum at the year's end has no term for sport.
json Variant(const std::string& name, int aPCost, int moneyCost, const json& effects = json::array()) {
  return {{"nameLocalizableText", {{"localizationKey", name}, {"tempValue", name}}},
          {"aPCost", aPCost},
          {"moneyCost", moneyCost},
          {"gameEffects", effects}};
}

// The happiness of the hero grows by the amount each year the variant is lived on.
json Happier(float amount) { return json::array({{{"kind", "StatGameEffect"}, {"statAlias", 20023}, {"floatValue", amount}}}); }

// A hero of 10 action points and 100 money whose four households are made from blueprints: diet,
// clothes and housewares share the variants Plain (free), Good (2 points, 20 money) and Fine
// (4 points, 50 money), Fine first; sport has no free variant.
class HouseholdTest : public YearWorld {
 protected:
  HouseholdTest() {
    // The list runs from cheapest to dearest, so a search down from the default index 2 meets
    // Fine, then Good, then Plain. Reordering it would break the indices the tests expect. Plain
    // costs nothing, which gives these three households something to fall back to even with an
    // empty purse.
    const json shared = {{"householdVariants", json::array({Variant("Plain", 0, 0, Happier(1)), Variant("Good", 2, 20, Happier(2)),
                                                            Variant("Fine", 4, 50, Happier(4))})},
                         {"defaultIndex", 2}};
    for (const std::string id : {"Diet", "Clothes", "Housewares"})
      AddBlueprint(id, json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10031}}}},
                                    {{"component", "HouseholdSettings"}, {"value", shared}}}));
    // One variant at 3 points and nothing free below it: with 2 points the search has nowhere to
    // go and ends at -1, which the fallback tests rely on.
    AddBlueprint("Sport", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10031}}}},
                                       {{"component", "HouseholdSettings"},
                                        {"value", {{"householdVariants", json::array({Variant("Gym", 3, 0)})}, {"defaultIndex", 0}}}}}));
    AddBlueprint("HouseholdHero",
                 json::array({{{"component", "HouseholdIdsComponent"},
                               {"value", {{"dietHouseholdId", "Diet"}, {"clothesHouseholdId", "Clothes"},
                                          {"housewaresHouseholdId", "Housewares"}, {"sportHouseholdId", "Sport"}}}}}),
                 "Hero");
  }

  // The households exist once this returns but are still switched off and hold nothing, so the
  // hero starts with the full 10 points and 100 money.
  std::shared_ptr<Hero> MakeHouseholdHero() {
    const auto made = core::ECF::CreateWithEntityBuilder<Hero>("HouseholdHero", game);
    made->Initialize();
    return made;
  }
  // Null when the slot holds nothing or something that is no Household, which is why the first
  // test asserts on the result before using it.
  std::shared_ptr<Household> HouseholdOf(const Hero& owner, core::TypeAlias slot) {
    return std::dynamic_pointer_cast<Household>(owner.Household(slot));
  }
  // Sets the hero's free pool and purse directly.
  static void Pay(Hero& owner, int actionPoints, int money) {
    // Overwrites the free amounts and leaves alone what households already hold in reserve. With
    // Fine held, Pay(6, 10) therefore still leaves 10 points and 60 money within the diet's reach.
    owner.ActionPoints()->SetBase(actionPoints);
    owner.Money()->GetMoneyStat()->SetBase(money);
  }
  // Both ends belong to the window: with 18 and 60 a household is on at 18 and at 60, and off at
  // 17 and 61.
  static json Windows(int householdMin, int householdMax, int sportMin, int sportMax) {
    return {{"householdMinAge", householdMin}, {"householdMaxAge", householdMax}, {"sportMinAge", sportMin}, {"sportMaxAge", sportMax}};
  }
};

TEST_F(HouseholdTest, AHeroMakesItsFourHouseholdsOwnedByIt) {
  const auto hero = MakeHouseholdHero();
  for (const core::TypeAlias slot : Hero::HouseholdSlots) {
    const auto household = HouseholdOf(*hero, slot);
    ASSERT_NE(household, nullptr) << static_cast<int>(slot);
    EXPECT_EQ(core::EntityReferenceUtility::GetRef(*household->GetEntity(), core::TypeAlias::Owner), hero->GetEntity());
    EXPECT_EQ(household->CurrentIndex(), -1) << "no variant before the household is switched on";
    EXPECT_FALSE(household->IsActivated());
  }
  EXPECT_EQ(HouseholdOf(*hero, core::TypeAlias::Sport)->Variants().size(), 1u);
}

// The downward search from a start index, over what the hero can pay; -1 starts nowhere.
TEST_F(HouseholdTest, TheSearchKeepsTheBestAffordableVariantAtOrBelowTheStart) {
  const auto hero = MakeHouseholdHero();
  const auto diet = HouseholdOf(*hero, core::TypeAlias::Diet);
  struct Row {
    int actionPoints, money, start, chosen;
  };
  // The rows sit on the edges of the prices. Exactly 4 points and 50 money still buy Fine; 3
  // points or 49 money drop to Good, and 1 point or 19 money to Plain. The last two rows have
  // plenty but start lower, which shows that the search does not climb.
  const std::vector<Row> rows = {
      {10, 100, 2, 2}, {4, 50, 2, 2}, {3, 100, 2, 1}, {10, 49, 2, 1}, {2, 20, 2, 1},
      {1, 100, 2, 0},  {10, 19, 2, 0}, {10, 100, 1, 1}, {10, 100, 0, 0},
  };
  for (const Row& row : rows) {
    // The reserve of the previous row has to go back before Pay overwrites the free amounts. Left
    // in place it would count as available to the diet; returned after Pay it would be added on
    // top of the row's numbers.
    diet->Reserve()->ReturnUnusedReserves();
    Pay(*hero, row.actionPoints, row.money);
    diet->ChoseLastPossibleVariant(row.start);
    EXPECT_EQ(diet->CurrentIndex(), row.chosen) << row.actionPoints << " points, " << row.money << " money, from " << row.start;
    // No row expects -1, so the cast to an unsigned index stays inside the list.
    const HouseholdVariant& chosen = diet->Variants()[static_cast<std::size_t>(row.chosen)];
    EXPECT_EQ(diet->Reserve()->ReservedAP(), chosen.aPCost);
    EXPECT_EQ(diet->Reserve()->ReservedMoney(), chosen.moneyCost);
    // For the row of 3 points and 100 money, Good takes 2, which leaves 1 in the pool and 2 in the
    // reserve.
    EXPECT_EQ(hero->ActionPoints()->Base(), row.actionPoints - chosen.aPCost) << "the reserve left the pool";
  }
  EXPECT_TRUE(log.Errors().empty());

  // The text is compared whole, including the household's own ToString, so any change to the
  // logged wording has to be made here too.
  const std::string noVariant =
      "Не удается выбрать ни одного варианта для " + diet->ToString() +
      ". Добавьте бесплатный вариант, чтобы он мог быть выбран, если денег/AP не хватает на что-то большее.";
  // A start of -1 leaves no index to try. The diet stood at 0 after the last row, so this also
  // shows that a failed search clears an earlier choice instead of keeping it.
  diet->ChoseLastPossibleVariant(-1);
  EXPECT_EQ(diet->CurrentIndex(), -1);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{noVariant});

  // Money is no obstacle here: Gym costs 3 points and the hero has 2.
  const auto sport = HouseholdOf(*hero, core::TypeAlias::Sport);
  Pay(*hero, 2, 100);
  sport->ChoseLastPossibleVariant(0);
  EXPECT_EQ(sport->CurrentIndex(), -1) << "nothing sport offers is affordable";
}

TEST_F(HouseholdTest, ChoosingInTheYearMovesOnlyTheDifferenceAndRefusesWhatCannotBeChosen) {
  const auto hero = MakeHouseholdHero();
  const auto diet = HouseholdOf(*hero, core::TypeAlias::Diet);
  const auto clothes = HouseholdOf(*hero, core::TypeAlias::Clothes);
  const auto& variants = diet->Variants();
  ASSERT_TRUE(diet->ChooseVariant(variants[2]));
  // Fine takes 4 of 10 points and 50 of 100 money.
  EXPECT_EQ(hero->ActionPoints()->Base(), 6);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 50);
  EXPECT_FALSE(diet->CanChooseVariant(variants[2])) << "the current variant is affordable but already chosen";
  EXPECT_TRUE(diet->CanChooseVariant(variants[1]));

  ASSERT_TRUE(diet->ChooseVariant(variants[1]));
  // The 4 points and 50 money held for Fine are set against the 2 and 20 of Good: 6 + 4 - 2 = 8
  // points, 50 + 50 - 20 = 80 money.
  EXPECT_EQ(hero->ActionPoints()->Base(), 8) << "a cheaper variant hands the difference back at once";
  EXPECT_EQ(hero->Money()->MoneyLeft(), 80);
  ASSERT_TRUE(diet->ChooseVariant(variants[2]));
  EXPECT_EQ(hero->Money()->MoneyLeft(), 50) << "a dearer one takes the difference";

  // With 10 money free and 50 held the diet can reach 60, enough for Fine. The inner check looks
  // at the price alone, so it passes for the variant already chosen, which CanChooseVariant
  // refuses.
  Pay(*hero, 6, 10);
  EXPECT_TRUE(diet->CanChooseVariantInner(variants[2])) << "what the household holds counts as available";

  // The Plain of the clothes has the same content as the diet's own and is still refused: a
  // variant has to come from the household's own list.
  EXPECT_FALSE(diet->ChooseVariant(clothes->Variants()[0]));
  ASSERT_TRUE(diet->ChooseVariant(variants[0]));
  // Set after the switch to Plain, which hands back what Fine held. Nothing is in reserve now, so
  // the 3 free points are all there is against the 4 that Fine needs.
  Pay(*hero, 3, 100);
  EXPECT_FALSE(diet->ChooseVariant(variants[2]));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{diet->ToString() + " doesn't contain Plain.",
                                                    "Attempt to chose variant Fine which cannot be chosen."}));
  EXPECT_EQ(diet->CurrentIndex(), 0);

  log.Clear();
  // Index 3 is one past the last variant and -2 one below the value for no variant. Both are
  // logged and leave the index at 0.
  diet->SetCurrentIndex(3);
  diet->SetCurrentIndex(-2);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong", "Something went wrong"}));
  EXPECT_EQ(diet->CurrentIndex(), 0);
}

// Diet, clothes and housewares follow the household window, sport its own; each is switched once, at
// the first year inside and the first year after.
TEST_F(HouseholdTest, HouseholdsAreSwitchedOnExactlyInsideTheirWindows) {
  // The windows overlap from 18 to 20, so the rows cover sport alone, both, the households alone
  // and, at 61, neither.
  MakeSession(Windows(18, 60, 6, 20));
  const auto hero = MakeHouseholdHero();
  const auto turns = core::ECF::CreateWithNewEntity<TurnsManager>(game);
  turns->Initialize();
  struct Row {
    int age;
    bool household, sport;
  };
  // Ages are picked in pairs around the edges: 17 and 18, 20 and 21, 60 and 61. One hero goes
  // through all rows, so each row after the first starts from the flags the row before left
  // behind.
  const std::vector<Row> rows = {{17, false, true}, {18, true, true}, {20, true, true}, {21, true, false}, {60, true, false}, {61, false, false}};
  for (const Row& row : rows) {
    hero->SetAge(row.age);
    // The age alone switches nothing in this test; the flags are read after the turns manager has
    // gone over the mechanics for the new age.
    turns->ManageMechanics();
    for (const core::TypeAlias slot : {core::TypeAlias::Diet, core::TypeAlias::Clothes, core::TypeAlias::Housewares})
      EXPECT_EQ(HouseholdOf(*hero, slot)->IsActivated(), row.household) << "age " << row.age << ", slot " << static_cast<int>(slot);
    EXPECT_EQ(HouseholdOf(*hero, core::TypeAlias::Sport)->IsActivated(), row.sport) << "age " << row.age;
  }
}

// Leaving its window the household pays no more years, so what it held for the coming one goes back
// to the hero; it would otherwise stay held for the rest of the life.
TEST_F(HouseholdTest, ActivationTriesTheDefaultAndDeactivationGivesTheYearsReserveBack) {
  const auto hero = MakeHouseholdHero();
  const auto diet = HouseholdOf(*hero, core::TypeAlias::Diet);
  const auto clothes = HouseholdOf(*hero, core::TypeAlias::Clothes);
  // The diet takes 4 points and 50 money and leaves 6 and 30. The clothes start from Fine too,
  // cannot pay 50, and take Good for 2 and 20, which leaves 4 and 10.
  Pay(*hero, 10, 80);
  IMechanicExtensions::Activate(*diet);
  EXPECT_EQ(diet->CurrentIndex(), 2);
  IMechanicExtensions::Activate(*clothes);
  EXPECT_EQ(clothes->CurrentIndex(), 1) << "30 money was left: Fine no longer fits";
  EXPECT_EQ(hero->ActionPoints()->Base(), 4);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 10);

  IMechanicExtensions::Deactivate(*diet);
  EXPECT_EQ(diet->CurrentIndex(), -1);
  EXPECT_EQ(diet->Reserve()->ReservedAP(), 0);
  EXPECT_EQ(diet->Reserve()->ReservedMoney(), 0);
  // The 4 points and 50 money of Fine return to the 4 and 10 that were free, giving 8 and 60. That
  // again covers Fine when the diet is switched back on below.
  EXPECT_EQ(hero->ActionPoints()->Base(), 8);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 60);
  EXPECT_EQ(clothes->Reserve()->ReservedMoney(), 20) << "the other households keep theirs";

  IMechanicExtensions::Activate(*diet);
  EXPECT_EQ(diet->CurrentIndex(), 2) << "back in its window it starts from its default again";
}

// The whole year through the turn cycle: the hero's pool is refilled, each household applies its
// variant with itself as invoker, pays the year and keeps what the refilled pool and the purse allow.
TEST_F(HouseholdTest, AtTheYearsEndHouseholdsApplyPayAndFallBackNeverUpwards) {
  MakeSession(Windows(18, 60, 6, 80));
  const auto hero = MakeHouseholdHero();
  const auto turns = core::ECF::CreateWithNewEntity<TurnsManager>(game);
  turns->Initialize();
  // Has to come before StartTurn, which switches the households on and lets them reserve from
  // these amounts.
  Pay(*hero, 10, 80);
  turns->StartTurn();
  const auto diet = HouseholdOf(*hero, core::TypeAlias::Diet);
  const auto clothes = HouseholdOf(*hero, core::TypeAlias::Clothes);
  const auto housewares = HouseholdOf(*hero, core::TypeAlias::Housewares);
  const auto sport = HouseholdOf(*hero, core::TypeAlias::Sport);
  // Out of 10 points and 80 money: Fine (4, 50), then Good (2, 20), then only Plain, then Gym (3, 0).
  EXPECT_EQ(diet->CurrentIndex(), 2);
  // The order of the households decides who gets the money: the diet is served first and the
  // clothes have to do with the 30 it leaves.
  EXPECT_EQ(clothes->CurrentIndex(), 1);
  EXPECT_EQ(housewares->CurrentIndex(), 0);
  EXPECT_EQ(sport->CurrentIndex(), 0);
  EXPECT_EQ(hero->ActionPoints()->Base(), 1);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 10);
  // Read before the year ends, so the check rests on the growth alone and not on the happiness the
  // hero is born with.
  const float happiness = hero->GetHappinessStat()->Base();

  turns->EndTurn();
  EXPECT_FLOAT_EQ(hero->GetHappinessStat()->Base(), happiness + 4 + 2 + 1);
  // The year's money is spent and 10 pays no Good any more; the refilled points pay Gym again.
  EXPECT_EQ(diet->CurrentIndex(), 0);
  EXPECT_EQ(clothes->CurrentIndex(), 0);
  EXPECT_EQ(housewares->CurrentIndex(), 0);
  EXPECT_EQ(sport->CurrentIndex(), 0);
  // The pool is refilled to 10 and Gym takes 3. Money is not refilled, and the 70 held for Fine
  // and Good is spent instead of coming back, so 10 remains.
  EXPECT_EQ(hero->ActionPoints()->Base(), 7);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 10);
  EXPECT_TRUE(log.Errors().empty());

  // A household that cannot pay even its cheapest variant ends at -1, logging at each year's end.
  hero->ActionPoints()->SetMax(2);
  turns->EndTurn();
  // The refill now stops at 2 points, one short of Gym. The other three sit on Plain and log
  // nothing, so the single error is sport's.
  EXPECT_EQ(sport->CurrentIndex(), -1);
  ASSERT_EQ(log.Errors().size(), 1u);
  turns->EndTurn();
  EXPECT_EQ(sport->CurrentIndex(), -1);
  // Sport stays switched on without a variant, so the next year end searches again from -1 and
  // logs a second error.
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(hero->ActionPoints()->Base(), 2) << "nothing is held for sport";
}

TEST_F(HouseholdTest, CostTextsShowWhatIsDueInTheColoursOfWhatCanBePaid) {
  const auto hero = MakeHouseholdHero();
  const auto& variants = HouseholdOf(*hero, core::TypeAlias::Diet)->Variants();
  const core::RichTextHelper colours;
  const std::string space(core::RichTextHelper::NonBreakingSpace);
  // Without shared words the free and per-year words are empty.
  EXPECT_EQ(variants[0].CostText(), "");
  // Money comes before action points, and a non-breaking space follows every part, the last one
  // included. With 100 money and 10 points Good is payable, so both numbers take their normal
  // colours.
  EXPECT_EQ(variants[1].CostText(), std::string(core::Glyphs::Money) + space + colours.MoneyColor("20") + space +
                                        std::string(core::Glyphs::AP) + space + colours.APColor("2") + space);
  const auto& gym = HouseholdOf(*hero, core::TypeAlias::Sport)->Variants()[0];
  EXPECT_EQ(gym.CostText(), std::string(core::Glyphs::AP) + space + colours.APColor("3") + space) << "no money part";
  // One money and two points short of Fine, so both numbers turn to the negative colour.
  Pay(*hero, 2, 49);
  EXPECT_EQ(variants[2].CostText(), std::string(core::Glyphs::Money) + space + colours.RedNegativeColor("50") + space +
                                        std::string(core::Glyphs::AP) + space + colours.RedNegativeColor("4") + space);
}

TEST_F(HouseholdTest, ChoicesFlagsAndReservesOutliveASave) {
  const auto hero = MakeHouseholdHero();
  const auto diet = HouseholdOf(*hero, core::TypeAlias::Diet);
  IMechanicExtensions::Activate(*diet);
  // Good is chosen over the default on purpose: a loaded index of 1 can be neither the -1 of a new
  // household nor the 2 that a fresh activation would give.
  ASSERT_TRUE(diet->ChooseVariant(diet->Variants()[1]));

  // The earlier hero and diet belong to the game before the save; the checks from here on use what
  // is looked up in the loaded one.
  game = SavedAndLoaded(*game);
  const auto loadedHero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).front());
  loadedHero->Initialize();
  const auto loaded = HouseholdOf(*loadedHero, core::TypeAlias::Diet);
  ASSERT_NE(loaded, nullptr);
  loaded->Initialize();
  EXPECT_EQ(loaded->CurrentIndex(), 1);
  EXPECT_TRUE(loaded->IsActivated());
  EXPECT_EQ(loaded->Reserve()->ReservedAP(), 2);
  EXPECT_EQ(loaded->Reserve()->ReservedMoney(), 20);
  // The pool was saved at 10 - 2 = 8 and must still be 8: loading neither takes the cost of Good
  // again nor hands it back.
  EXPECT_EQ(loadedHero->ActionPoints()->Base(), 8);
  EXPECT_FALSE(HouseholdOf(*loadedHero, core::TypeAlias::Clothes)->IsActivated());
}

// The alias 20061 (little-endian), then the index as an int32.
TEST(HouseholdRecordBytesTest, TheChosenIndexIsItsBody) {
  HouseholdStatusComponent status;
  EXPECT_EQ(status.chosenVariantIndex, -1) << "a new household has no variant";
  // 20061 is 0x4E5D, written as 5D 4E; the index -1 is four FF bytes. A change of alias or width
  // would make existing saves unreadable.
  EXPECT_EQ(testsupport::RecordBytes(status), (testsupport::Bytes{0x5D, 0x4E, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(testsupport::ReadRecord<HouseholdStatusComponent>({0x5D, 0x4E, 0x02, 0x00, 0x00, 0x00})->chosenVariantIndex, 2);
}

}  // namespace
}  // namespace project::testing
