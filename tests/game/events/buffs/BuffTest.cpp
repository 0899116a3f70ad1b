/*
 * Covers the life of a buff on the hero: how it is applied, ticks at turn starts, blocks others,
 * changes stats, expires and survives a saved game. Tests describe a buff with BuffSpec, apply it
 * by id and advance the years by calling the applied list's turn start directly; the last test
 * goes through the hero's own turn methods instead. Happiness is the usual measure, because the
 * logics used here act on that stat. Several tests also count entities, since a buff or modifier
 * that ends must not stay behind in the game.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "game/events/buffs/StatModifierBuffLogic.h"
#include "game/events/effects/HeroBuffsModifiers.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/Npc.h"
#include "tests/game/events/buffs/BuffsWorld.h"

namespace project::testing {
namespace {

class BuffTest : public BuffsWorld {
 protected:
  float Happiness() const { return hero->GetHappinessStat()->Current(); }
  // Ticks the applied buffs alone. The hero does not age and takes no buffs of its age.
  void TurnStart() { Applied()->OnTurnStart(); }
};

// A three-year buff applied in year 10: 3, 2, 1 years left in years 10 to 12; its effect runs at the
// starts of years 11, 12 and 13 and it is gone right after the last.
TEST_F(BuffTest, AThreeYearBuffTicksBeforeItCountsAndGoesAfterItsLastTick) {
  AddBuff("Glow", BuffSpec().Turns(3).Logic(core::TypeAlias::GameEffectsBuffLogic));
  const auto buff = Apply("Glow");
  ASSERT_TRUE(buff);
  const float start = Happiness();
  const std::vector<int> turnsLeft = {3, 2, 1};
  for (std::size_t year = 0; year < turnsLeft.size(); ++year) {
    EXPECT_EQ(buff->TurnsLeft(), turnsLeft[year]) << "year " << 10 + year;
    EXPECT_FLOAT_EQ(Happiness(), start + static_cast<float>(year));
    // The effect runs before the year is counted off, so the third call still adds its point and
    // only then removes the buff. Counting first would end at start + 2.
    TurnStart();
  }
  EXPECT_FLOAT_EQ(Happiness(), start + 3);
  EXPECT_TRUE(Applied()->Buffs().empty());
  EXPECT_FALSE(buff->IsApplied());
  EXPECT_EQ(EntitiesOfBuffs(), 0u);
  // One more year shows that a buff that has left is not ticked again.
  TurnStart();
  EXPECT_FLOAT_EQ(Happiness(), start + 3);
}

TEST_F(BuffTest, AnEndlessBuffStaysAndTellsMinusOneYearsLeft) {
  // Zero turns means no limit, not a buff that ends at once. The years passed are still counted.
  AddBuff("Forever", BuffSpec().Turns(0));
  const auto buff = Apply("Forever");
  for (int year = 0; year < 50; ++year) TurnStart();
  EXPECT_EQ(buff->TurnsLeft(), -1);
  EXPECT_EQ(buff->TurnsPassed(), 50);
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Forever"});
}

TEST_F(BuffTest, ABlockerKeepsLaterBuffsOffButNotItselfNorEarlierOnes) {
  AddBuff("Ward", BuffSpec().Blocks({"Hex"}));
  AddBuff("Hex", BuffSpec().Curse(1));
  ASSERT_TRUE(Apply("Hex"));
  ASSERT_TRUE(Apply("Ward"));
  EXPECT_TRUE(Applied()->Buffs().back()->IsBuffBlocker());
  // Blocking is checked when a buff is applied, so the Hex already on the hero stays and this
  // second one is turned away. It leaves no entity, and being blocked is not logged as an error.
  EXPECT_FALSE(Apply("Hex"));
  EXPECT_EQ(EntitiesOfBuffs(), 2u);
  // Ward blocks only the ids it lists, so a second Ward can join the first.
  ASSERT_TRUE(Apply("Ward"));
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Hex", "Ward", "Ward"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BuffTest, TheListAnnouncesEachAdditionAndEachRemovalOnce) {
  AddBuff("Short", BuffSpec().Turns(1));
  int changes = 0;
  // The handler writes to a local variable, so the subscription is disposed of before the test
  // returns.
  const auto subscription = Applied()->OnBuffsChanged().Subscribe([&changes](const platform::Unit&) { ++changes; });
  Apply("Short");
  Apply("Short");
  EXPECT_EQ(changes, 2);
  TurnStart();
  // Both one-turn buffs end in the same turn start, and each removal is announced separately: 2 +
  // 2 = 4.
  EXPECT_EQ(changes, 4);
  subscription->Dispose();
}

TEST_F(BuffTest, AStatModifierBuffChangesTheStatWhileAppliedOnly) {
  AddBuff("Cheer", BuffSpec().Turns(2).Logic(core::TypeAlias::StatModifierBuffLogic));
  hero->GetHappinessStat()->SetBase(5);
  const auto first = Apply("Cheer");
  const auto second = Apply("Cheer");
  // Each copy adds 10 through a modifier of its own: 5 + 10 + 10 = 25.
  EXPECT_FLOAT_EQ(Happiness(), 25);
  first->Deactivate();
  EXPECT_FLOAT_EQ(Happiness(), 15);
  // Deactivating a second time changes nothing. In particular it does not take away the modifier
  // of the other copy.
  first->Deactivate();
  EXPECT_FLOAT_EQ(Happiness(), 15);
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::StatModifier).size(), 1u);
  second->Deactivate();
  EXPECT_FLOAT_EQ(Happiness(), 5);
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::StatModifier).size(), 0u);
}

TEST_F(BuffTest, BuffsThatCannotBeMadeLeaveNothingBehind) {
  const auto npc = Made<Npc>("Friend");
  AddBuff("Glow", BuffSpec());
  struct Case {
    std::string buffId;
    core::EntityPtr target;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"Nothing", hero->GetEntity(), "Nothing wasn't found in Asset Database."},
      // A blueprint of something else is no buff either.
      {"Friend", hero->GetEntity(), "Friend wasn't found in Asset Database."},
  };
  for (const Case& test : cases) {
    log.Clear();
    // Counted before the attempt, so a half-made buff left in the game would show up as one entity
    // too many.
    const std::size_t entities = static_cast<std::size_t>(game->EntitiesCount());
    EXPECT_FALSE(Buff::TryCreateAndActivateBuff(test.buffId, hero->GetEntity(), test.target)) << test.buffId;
    EXPECT_TRUE(Logged(test.error)) << test.buffId;
    EXPECT_EQ(static_cast<std::size_t>(game->EntitiesCount()), entities) << test.buffId;
  }
  // Only the hero takes buffs.
  log.Clear();
  // This buff does exist, so the refusal comes from the target alone.
  EXPECT_FALSE(Buff::TryCreateAndActivateBuff("Glow", hero->GetEntity(), npc->GetEntity()));
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(EntitiesOfBuffs(), 0u);
}

TEST_F(BuffTest, TheHerosBuffsScaleTheStatEffectsOfGameEvents) {
  // The extra pair of braces makes "modifiers" an array holding one object. The modifier has
  // separate factors for gains and losses.
  AddBuff("Brave", BuffSpec().With({{"component", "GameEffectModifiersComponent"},
                                     {"value", {{"modifiers", {{{"targetAlias", 10004}, {"targetComponentAlias", 20024}, {"positiveMultiplier", 2}, {"negativeMultiplier", 0.5}}}}}}}));
  EXPECT_FLOAT_EQ(HeroBuffsModifiers::ModifyGameEffectValue(core::TypeAlias::Hero, core::TypeAlias::HealthStat, 10), 10);
  const auto brave = Apply("Brave");
  Apply("Brave");
  // Two copies multiply: 10 * 2 * 2 = 40. The loss below uses the other factor twice, -8 * 0.5 *
  // 0.5 = -2, and happiness is not named by the modifier, so it passes unchanged.
  EXPECT_FLOAT_EQ(HeroBuffsModifiers::ModifyGameEffectValue(core::TypeAlias::Hero, core::TypeAlias::HealthStat, 10), 40);
  EXPECT_FLOAT_EQ(HeroBuffsModifiers::ModifyGameEffectValue(core::TypeAlias::Hero, core::TypeAlias::HealthStat, -8), -2);
  EXPECT_FLOAT_EQ(HeroBuffsModifiers::ModifyGameEffectValue(core::TypeAlias::Hero, core::TypeAlias::HappinessStat, 10), 10);
  brave->Deactivate();
  // With one copy gone a single factor is left: 10 * 2 = 20.
  EXPECT_FLOAT_EQ(HeroBuffsModifiers::ModifyGameEffectValue(core::TypeAlias::Hero, core::TypeAlias::HealthStat, 10), 20);
}

TEST_F(BuffTest, ASavedGameKeepsItsBuffsTheirYearsAndTheirModifiers) {
  AddBuff("Cheer", BuffSpec().Turns(3).Logic(core::TypeAlias::StatModifierBuffLogic));
  AddBuff("Forever", BuffSpec());
  Apply("Cheer");
  Apply("Forever");
  // One year passes before saving, so the test can tell a restored counter from one that starts
  // again at 0.
  TurnStart();
  EXPECT_FLOAT_EQ(Happiness(), 10);

  game = SavedAndLoaded(*game);
  core::Dimension::SetCurrent(game);
  InitializeLoaded({core::TypeAlias::StatModifier, core::TypeAlias::Hero, core::TypeAlias::Buff});
  // The old pointer belongs to the game before it was saved, so the hero is looked up again in the
  // loaded one. Without this the checks below would read the old buffs.
  hero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  ASSERT_EQ(AppliedIds(), (std::vector<std::string>{"Cheer", "Forever"}));
  EXPECT_EQ(Applied()->Buffs()[0]->TurnsPassed(), 1);
  EXPECT_FLOAT_EQ(Happiness(), 10);
  // Loading applies nothing twice.
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::StatModifier).size(), 1u);

  // With the year before the save, these two make three. Cheer ends and takes its modifier along,
  // which shows that the link between the two was restored.
  TurnStart();
  TurnStart();
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Forever"});
  EXPECT_FLOAT_EQ(Happiness(), 0);
  EXPECT_EQ(game->GetEntitiesByType(core::TypeAlias::StatModifier).size(), 0u);
}

TEST_F(BuffTest, TheHeroTicksItsBuffsThenTakesTheBuffsOfItsAge) {
  AddBuff("Glow", BuffSpec().Turns(2).Logic(core::TypeAlias::GameEffectsBuffLogic));
  AddBuff("Teen", BuffSpec().Turns(5));
  AddBlueprint("AgingHero", nlohmann::json::array({
                                {{"component", "TurnSettings"}, {"value", {{"onTurnStartBuffs", {{{"buffId", "Teen"}, {"age", 13}}, {{"buffId", "Glow"}, {"age", 14}}}}}}},
                            }),
               "Hero");
  // The fixture's hero is put out of the game before another takes its place.
  hero->GetEntity()->Disable();
  hero = Made<Hero>("AgingHero");
  hero->SetAge(13);
  hero->OnTurnStart();
  ASSERT_EQ(AppliedIds(), std::vector<std::string>{"Teen"});
  // Applied after the ticks: not ticked in its first year.
  EXPECT_EQ(Applied()->Buffs()[0]->TurnsPassed(), 0);
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*Applied()->Buffs()[0]->GetEntity(), core::TypeAlias::Invoker), hero->GetEntity());
  // By the next turn start the hero is 14. Teen gets its first tick, and Glow is added after the
  // ticks with none passed.
  hero->OnTurnEnd();
  hero->OnTurnStart();
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Teen", "Glow"}));
  EXPECT_EQ(Applied()->Buffs()[0]->TurnsPassed(), 1);
  EXPECT_EQ(Applied()->Buffs()[1]->TurnsPassed(), 0);
  // Glow would have added happiness had it been ticked in the turn it was applied.
  EXPECT_FLOAT_EQ(Happiness(), 0);
}

}  // namespace
}  // namespace project::testing
