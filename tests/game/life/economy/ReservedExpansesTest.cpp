/*
 * Follows action points and money as they move between a hero and the reserve held for a
 * commitment. Reserving sets a target amount, so the reserve takes or returns only the difference,
 * and spending drops what is held without giving it back. The other tests cover the hero's purse
 * and point pool on their own, the cost text, and the notifications sent when either reserve
 * changes.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/ui/text/RichTextHelper.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/life/SharedWords.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/economy/ReservedExpanses.h"
#include "tests/game/life/YearWorld.h"

namespace project::testing {
namespace {

// The expected numbers rest on a hero who starts with 10 action points and 100 money.
class ReservedExpansesTest : public YearWorld {
 protected:
  // A commitment's entity with its reserve, bound to the hero when it exists.
  std::shared_ptr<ReservedExpanses> MakeReserve() {
    const auto entity = PlainEntity();
    const auto reserve = entity->GetOrCreate<ReservedExpanses>();
    reserve->Initialize();
    return reserve;
  }
};

TEST_F(ReservedExpansesTest, ReservingMovesAmountsBetweenTheHeroAndTheReserve) {
  const auto hero = MakeHero();
  const auto reserve = MakeReserve();
  // References, so that the checks in the loop read the live balances after each step.
  const auto& pool = *hero->ActionPoints();
  const auto& purse = *hero->Money();

  // The four numbers are the state after the step. Hero and reserve together make 10 points and
  // 100 money until the year is paid; then the held 4 and 30 vanish and 6 and 70 remain.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::int32_t heroAP, reservedAP, heroMoney, reservedMoney;
  };
  // The steps share one hero and one reserve, so each row starts where the previous one ended and
  // can't be moved or removed alone. Asking for 5 points while 3 are held takes 2 more: the hero
  // goes from 7 to 5.
  const std::vector<Step> steps = {
      {"reserve 3 points", [&] { reserve->ReserveAP(3); }, 7, 3, 100, 0},
      {"reserve 5 takes 2 more", [&] { reserve->ReserveAP(5); }, 5, 5, 100, 0},
      {"reserve 1 gives 4 back", [&] { reserve->ReserveAP(1); }, 9, 1, 100, 0},
      {"reserve 40 money", [&] { reserve->ReserveMoney(40); }, 9, 1, 60, 40},
      {"a cheaper 25 returns 15", [&] { reserve->ReserveMoney(25); }, 9, 1, 75, 25},
      {"return everything", [&] { reserve->ReturnUnusedReserves(); }, 10, 0, 100, 0},
      {"reserve both again", [&] { reserve->ReserveAP(4), reserve->ReserveMoney(30); }, 6, 4, 70, 30},
      {"the year is paid", [&] { reserve->SpendAllReserves(); }, 6, 0, 70, 0},
      {"nothing left to return", [&] { reserve->ReturnUnusedReserves(); }, 6, 0, 70, 0},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(pool.Base(), step.heroAP) << step.what;
    EXPECT_EQ(reserve->ReservedAP(), step.reservedAP) << step.what;
    EXPECT_EQ(purse.MoneyLeft(), step.heroMoney) << step.what;
    EXPECT_EQ(reserve->ReservedMoney(), step.reservedMoney) << step.what;
  }
}

TEST_F(ReservedExpansesTest, WhatCanBeReservedCountsWhatIsAlreadyHeld) {
  const auto hero = MakeHero();
  const auto reserve = MakeReserve();
  // What is held counts because a new request replaces the old one: asking for 10 points while
  // holding 4 needs only the 6 still free.
  reserve->ReserveAP(4);
  reserve->ReserveMoney(90);
  // Free 6 + held 4; free 10 + held 90.
  EXPECT_TRUE(reserve->CanReserveAP(10));
  EXPECT_FALSE(reserve->CanReserveAP(11));
  EXPECT_TRUE(reserve->CanReserveMoney(100));
  EXPECT_FALSE(reserve->CanReserveMoney(101));
  EXPECT_TRUE(reserve->CanReserveAP(0));
}

TEST_F(ReservedExpansesTest, AReserveMadeBeforeTheHeroBindsWhenTheHeroComes) {
  // The reserve is initialized while there is no hero. It has to pick the hero up on arrival, or
  // the 2 points would not come off the pool of 10.
  const auto reserve = MakeReserve();
  const auto hero = MakeHero();
  reserve->ReserveAP(2);
  EXPECT_EQ(hero->ActionPoints()->Base(), 8);
}

TEST_F(ReservedExpansesTest, ThePurse) {
  const auto hero = MakeHero();
  MoneyController& purse = *hero->Money();
  EXPECT_FALSE(purse.TrySpendMoney(101));
  EXPECT_EQ(purse.MoneyLeft(), 100);
  // A negative amount is accepted by the purse and adds money: 100 - (-5) = 105. The point pool
  // below refuses the same kind of request.
  EXPECT_TRUE(purse.TrySpendMoney(-5));
  EXPECT_EQ(purse.MoneyLeft(), 105);
  EXPECT_TRUE(purse.TrySpendMoney(105));
  EXPECT_EQ(purse.MoneyLeft(), 0);
  purse.AddMoney(30);
  EXPECT_TRUE(purse.HasMoney(30));
  EXPECT_FALSE(purse.HasMoney(31));
  // SpendMoney doesn't refuse as TrySpendMoney does: spending 500 out of 30 empties the purse and
  // stops at 0.
  purse.SpendMoney(500);
  EXPECT_EQ(purse.MoneyLeft(), 0);
}

TEST_F(ReservedExpansesTest, TheActionPointPool) {
  const auto hero = MakeHero();
  HeroActionPointsController& pool = *hero->ActionPoints();
  EXPECT_EQ(pool.GetHero(), hero);
  // A negative amount is refused with an error in the log, and the pool keeps its 10 points.
  EXPECT_FALSE(pool.TrySpendAP(-1));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Amount to spend cannot be negative."}));
  EXPECT_EQ(pool.Base(), 10);
  EXPECT_TRUE(pool.TrySpendAP(7));
  // 10 - 7 leaves 3, so a request for 4 fails and takes nothing, not even the part that is there.
  EXPECT_FALSE(pool.TrySpendAP(4));
  EXPECT_EQ(pool.Base(), 3);
  pool.AddAP(2);
  EXPECT_EQ(pool.Base(), 5);
  pool.RestoreApToMax();
  EXPECT_EQ(pool.Base(), 10);
  // The maximum stops at the minimum instead of passing below it. The base isn't pulled down with
  // it, so for a while it may stand above the maximum.
  pool.ChangeMaxAP(-100);
  EXPECT_EQ(pool.Max(), pool.Min());
  EXPECT_EQ(pool.Base(), 10) << "the base waits for its next setting";
  pool.ChangeMaxAP(12);
  EXPECT_EQ(pool.Max(), 12);
}

TEST_F(ReservedExpansesTest, CostText) {
  const auto hero = MakeHero();
  const auto reserve = MakeReserve();
  const core::RichTextHelper colours;
  // The shared words are the running localization's; this world has none, so the word is empty here.
  const auto keys = SharedWords::Keys();
  const std::string perYear = keys ? keys->PerYear() : "";
  EXPECT_EQ(reserve->CostText(), "-");
  reserve->ReserveMoney(50);
  EXPECT_EQ(reserve->CostText(), "<sprite=1> " + colours.MoneyColorTag() + "50</color>" + perYear);
  // A reserve of 0 removes the money part from the text, leaving only the points.
  reserve->ReserveMoney(0);
  reserve->ReserveAP(3);
  EXPECT_EQ(reserve->CostText(), "<sprite=2> " + colours.APColorTag() + "3</color> " + perYear);
  reserve->ReserveMoney(7);
  // With both held, money comes first. The points part puts a space before the yearly word, while
  // the money part alone has none.
  EXPECT_EQ(reserve->CostText(),
            "<sprite=1> " + colours.MoneyColorTag() + "7</color><sprite=2> " + colours.APColorTag() + "3</color> " + perYear);
}

TEST_F(ReservedExpansesTest, OneNotificationPerChangeOfEitherStat) {
  const auto hero = MakeHero();
  const auto reserve = MakeReserve();
  int withCurrent = 0;
  int withoutCurrent = 0;
  // Passing true sends one notification on subscribing, before anything has changed; passing false
  // waits for the first change. The first counter therefore stays one ahead.
  const auto first = reserve->OnMoneyOrAPChanged(true).Subscribe([&](const platform::Unit&) { ++withCurrent; });
  const auto second = reserve->OnMoneyOrAPChanged(false).Subscribe([&](const platform::Unit&) { ++withoutCurrent; });
  EXPECT_EQ(withCurrent, 1);
  EXPECT_EQ(withoutCurrent, 0);
  reserve->ReserveAP(2);
  reserve->ReserveMoney(10);
  EXPECT_EQ(withCurrent, 3);
  EXPECT_EQ(withoutCurrent, 2);
  first->Dispose();
  // Spending clears both stats, which gives two notifications: the second counter goes from 2 to
  // 4. The first was disposed and stays at 3.
  reserve->SpendAllReserves();
  EXPECT_EQ(withCurrent, 3);
  EXPECT_EQ(withoutCurrent, 4);
}

}  // namespace
}  // namespace project::testing
