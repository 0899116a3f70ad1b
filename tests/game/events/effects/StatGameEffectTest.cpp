/*
 * Runs the effects that change a stat: plain ones, the one that takes from a second creature, and
 * the one scaled by study points. The tests follow an amount on its way through the hero's skill,
 * the buffs and the effect's own bounds to the stat, and compare the stat with the reported
 * result. Two of them install a static function, for buff scaling or school points, which then
 * applies to every later effect until it is replaced. Stat values carry over inside a test, so the
 * steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/stats/IntStat.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/effects/stat/StudyStatGameEffect.h"
#include "game/events/effects/stat/VampireStatGameEffect.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/creatures/LuckStat.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class StatGameEffectTest : public EventsWorld {
 protected:
  // Fills in the plain kind when none is given. The cast gives null both for a record that was not
  // read and for one of another family, so a single check covers the two.
  std::shared_ptr<StatGameEffect> Effect(json fields) {
    if (!fields.contains("kind")) fields["kind"] = "StatGameEffect";
    auto effect = std::dynamic_pointer_cast<StatGameEffect>(Record<GameEffect>(fields));
    if (!effect) throw std::logic_error("no stat effect read");
    return effect;
  }
  // Adds the stat if the entity lacks it and sets a known base, so that a test can state exact
  // sums.
  std::shared_ptr<core::IntStat> Luck(core::Entity& entity, int base) {
    auto luck = entity.GetOrAddCreated<LuckStat>();
    luck->SetBase(base);
    return luck;
  }
};

// Health goes from 80 towards 110 and is held at its maximum of 100, a gain of 20, but the result
// still says +30.
TEST_F(StatGameEffectTest, FloatChangesReportTheChangeAskedForEvenWhenTheStatClamps) {
  const auto hero = Made<Hero>("Hero");
  const auto effect = Effect({{"statAlias", 20024}, {"floatValue", 30}});
  const auto results = effect->Calculate(hero->GetEntity());
  EXPECT_FLOAT_EQ(hero->GetHealthStat()->Base(), 100);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->ResultText(*results[0]), Positive() + "+30</color>");
  EXPECT_EQ(effect->statType, core::TypeAlias::FloatStat);
}

TEST_F(StatGameEffectTest, PartsOperationsAndBounds) {
  const auto hero = Made<Hero>("Hero");
  const auto health = hero->GetHealthStat();

  // Max + 10: the maximum rises, the base stays.
  auto max = Effect({{"statAlias", 20024}, {"statTargetValue", 2}, {"floatValue", 10}});
  // Raises the ceiling for the rest of the test as well: health is now 80 of 110.
  max->Calculate(hero->GetEntity());
  EXPECT_FLOAT_EQ(health->Max(), 110);
  EXPECT_FLOAT_EQ(health->Base(), 80);

  // Multiply with the bound on the new value: 80 x 0.5 = 40, raised to the minimum result 50.
  auto halve = Effect({{"statAlias", 20024}, {"mathOperation", 1}, {"floatValue", 0.5}, {"restrictType", 1}, {"floatMinResult", 50}});
  const auto halved = halve->Calculate(hero->GetEntity());
  EXPECT_FLOAT_EQ(health->Base(), 50);
  ASSERT_EQ(halved.size(), 1u);
  // The effect's own bound does count in the result: 50 - 80 = -30, where the bare multiplication
  // would give -40. This differs from the clamping done by the stat.
  EXPECT_FLOAT_EQ(halved[0]->Result<float>(), -30);

  // Both bounds: within them nothing is cut; a change of 0 shows nothing.
  auto both = Effect({{"statAlias", 20024}, {"floatValue", 100}, {"restrictType", 3}, {"floatMinResult", 0}, {"floatMaxResult", 50}});
  // 50 + 100 = 150 is cut to the maximum result of 50, which is the value the stat already has, so
  // there is no change to report.
  EXPECT_TRUE(both->Calculate(hero->GetEntity()).empty());
  EXPECT_FLOAT_EQ(health->Base(), 50);
}

TEST_F(StatGameEffectTest, IntStatsUseIntArithmeticAndBounds) {
  const auto hero = Made<Hero>("Hero");
  const auto luck = Luck(*hero->GetEntity(), 1000);
  // 1000 x 2 = 2000 is cut to the maximum result of 1500, so the reported change is 500.
  auto doubled = Effect({{"statAlias", static_cast<int>(core::TypeAlias::LuckStat)}, {"mathOperation", 1}, {"intValue", 2}, {"restrictType", 2}, {"intMaxResult", 1500}});
  const auto results = doubled->Calculate(hero->GetEntity());
  EXPECT_EQ(luck->Base(), 1500);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->Result<int>(), 500);
  EXPECT_EQ(doubled->statType, core::TypeAlias::IntStat);
  // The expected text shows the configured amount and is not worked out from a target: it says +2
  // although the effect multiplies and the real change was 500.
  EXPECT_EQ(doubled->ExpectedResultText(), Positive() + "+2</color>");
}

// The npc is invoker and target at once, so no Target reference is needed.
TEST_F(StatGameEffectTest, AMissingStatIsAddedAndANonStatFailsWithTheError) {
  const auto npc = Made<Npc>("Friend");
  auto karma = Effect({{"targetAlias", 1018}, {"statAlias", static_cast<int>(core::TypeAlias::KarmaStat)}, {"floatValue", 5}});
  EXPECT_EQ(karma->Calculate(npc->GetEntity()).size(), 1u);
  ASSERT_NE(npc->GetEntity()->Get<KarmaStat>(), nullptr);
  // The added stat starts from 0, so its base is now just the effect's amount.
  EXPECT_FLOAT_EQ(npc->GetEntity()->Get<KarmaStat>()->Base(), 5);

  auto broken = Effect({{"targetAlias", 1018}, {"statAlias", static_cast<int>(core::TypeAlias::GenderComponent)}, {"floatValue", 5}});
  EXPECT_TRUE(broken->Calculate(npc->GetEntity()).empty());
  // The log was not cleared in between, so this also shows that adding the karma stat logged no
  // error.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong", "Something went wrong"}));
  EXPECT_EQ(broken->ExpectedResultText(), "???");
}

// The amount is multiplied by the hero's skill level, though the npc is the target: 2 x 3 = 6.
TEST_F(StatGameEffectTest, HeroSkillScalesAndBuffsScaleOnlyForGameEventInvokers) {
  const auto hero = Made<Hero>("Hero");
  const auto npc = Made<Npc>("Friend");
  hero->AddSkillLevel("Cooking", 3);
  auto happiness = Effect({{"targetAlias", 1015}, {"statAlias", static_cast<int>(core::TypeAlias::HappinessStat)}, {"floatValue", 2},
                           {"isHeroSkillBased", true}, {"skillId", "Cooking"}});
  core::EntityReferenceUtility::AddRef(*hero->GetEntity(), npc->GetEntity(), core::TypeAlias::Target);
  happiness->Calculate(hero->GetEntity());
  EXPECT_FLOAT_EQ(npc->GetEntity()->Get<HappinessStat>()->Base(), 6);

  // Halves gains and doubles losses, but for the happiness of an npc alone; any other pair passes
  // through unchanged.
  HeroBuffsModifiers::SetSource([](core::TypeAlias target, core::TypeAlias stat, float value) {
    if (target != core::TypeAlias::Npc || stat != core::TypeAlias::HappinessStat) return value;
    return value * (value >= 0 ? 0.5f : 2.0f);
  });
  // A job's invoker: not scaled.
  happiness->Calculate(hero->GetEntity());
  // The full 6 is added again, 6 + 6 = 12, although a buff source is now set.
  EXPECT_FLOAT_EQ(npc->GetEntity()->Get<HappinessStat>()->Base(), 12);

  AddBlueprint("Instance", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10024}}}}}));
  const auto instance = game->CreateEntity("Instance");
  ASSERT_NE(instance, nullptr);
  // References belong to the invoker, so the instance needs its own even though the hero already
  // points to the npc.
  core::EntityReferenceUtility::AddRef(*instance, npc->GetEntity(), core::TypeAlias::Target);
  happiness->Calculate(instance);
  // The buffs count for this invoker: 6 x 0.5 = 3 and 12 + 3 = 15.
  EXPECT_FLOAT_EQ(npc->GetEntity()->Get<HappinessStat>()->Base(), 15);
  happiness->floatValue = -2;
  happiness->Calculate(instance);
  // The loss is doubled after the skill has been applied: -2 x 3 = -6, x 2 = -12, and 15 - 12 = 3.
  EXPECT_FLOAT_EQ(npc->GetEntity()->Get<HappinessStat>()->Base(), 3);

  // An int amount goes through the rule as a float and is truncated: 3 x 0.5 = 1.5 gives 1.
  HeroBuffsModifiers::SetSource([](core::TypeAlias, core::TypeAlias, float value) { return value * 0.5f; });
  const auto luck = Luck(*npc->GetEntity(), 0);
  auto lucky = Effect({{"targetAlias", 1015}, {"statAlias", static_cast<int>(core::TypeAlias::LuckStat)}, {"intValue", 3}});
  lucky->Calculate(instance);
  EXPECT_EQ(luck->Base(), 1);
}

// The effect lands on the hero, and the npc found through the Target reference pays for it.
TEST_F(StatGameEffectTest, VampireSourceLosesExactlyTheChange) {
  const auto hero = Made<Hero>("Hero");
  const auto npc = Made<Npc>("Friend");
  core::EntityReferenceUtility::AddRef(*hero->GetEntity(), npc->GetEntity(), core::TypeAlias::Target);
  auto vampire = Effect({{"kind", "VampireStatGameEffect"}, {"statAlias", static_cast<int>(core::TypeAlias::KarmaStat)}, {"floatValue", 5},
                         {"vampireTypeAlias", 1015}});
  const auto results = vampire->Calculate(hero->GetEntity());
  // Two stats change but one result is returned.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FLOAT_EQ(hero->GetEntity()->Get<KarmaStat>()->Base(), 5);
  // The source starts from 0 as well and may fall below it.
  EXPECT_FLOAT_EQ(npc->GetEntity()->Get<KarmaStat>()->Base(), -5);
}

TEST_F(StatGameEffectTest, StudyAmountsScaleWithTheInvokingStudysPoints) {
  const auto hero = Made<Hero>("Hero");
  AddBlueprint("Study", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10054}}}}}));
  const auto study = game->CreateEntity("Study");
  ASSERT_NE(study, nullptr);
  int points = 3;
  // The reader captures points by reference, so the later assignments change what it returns
  // without installing it again.
  StudyStatGameEffect::SetSchoolPointsReader([&points](const core::Entity&) { return std::optional<std::int32_t>(points); });
  const auto luck = Luck(*hero->GetEntity(), 0);
  auto studied = Effect({{"kind", "StudyStatGameEffect"}, {"statAlias", static_cast<int>(core::TypeAlias::LuckStat)}, {"intValue", 1}});
  // No study is involved yet when the expected text is asked for, so the amount shown is 0.
  EXPECT_EQ(studied->ExpectedResultText(), "0");
  studied->Calculate(study);
  // One point of luck per school point: 1 x 3 = 3, given to the hero although the study is the
  // invoker.
  EXPECT_EQ(luck->Base(), 3);
  points = 0;
  // 1 x 0 = 0, and a change of 0 gives no result.
  EXPECT_TRUE(studied->Calculate(study).empty());
  // Any other invoker gives 0.
  points = 3;
  // The reader would answer 3 for the hero too, so the empty result shows that the kind of invoker
  // decides.
  EXPECT_TRUE(studied->Calculate(hero->GetEntity()).empty());
  // The reader is static and refers to the local points, so it has to be removed before that
  // variable goes out of scope.
  StudyStatGameEffect::SetSchoolPointsReader(nullptr);
}

}  // namespace
}  // namespace project::testing
