/*
 * Checks how the stat generation strategies set the minimum, maximum and base of a stat on a new
 * entity. Each case gives the strategy's designer fields, the limits the blueprint already set,
 * the scripted draws and the expected result; Run builds an entity from it, generates and
 * compares. One set of cases uses a float stat and another an int stat, since the same rules store
 * their values differently. Rules that refer to the hero read the entity the fixture adds to the
 * game.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/entities/core/TypeComponent.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/LuckStat.h"
#include "game/life/generation/GenerationStrategiesSettings.h"
#include "tests/game/life/generation/GenerationWorld.h"

namespace project::testing {
namespace {

using Bound = testsupport::ScriptedRandomRange::Bound;
using FloatCalls = std::vector<testsupport::ScriptedRandomRange::FloatCall>;

// Limits of one stat: base, minimum with its switch, maximum with its switch.
struct Limits {
  float base, min;
  bool clampMin;
  float max;
  bool clampMax;
  // Compares the five fields exactly, with no tolerance for the floats, so expected values must be
  // ones the code reaches without rounding differences.
  bool operator==(const Limits&) const = default;
};

template <class TStat>
Limits Of(const TStat& stat) {
  // Everything becomes a float so that int and float stats share one expected type. Large whole
  // numbers may round: the int32 maximum turns into 2147483648, on the expected side too.
  return {static_cast<float>(stat.baseValue), static_cast<float>(stat.min), stat.clampMin, static_cast<float>(stat.max), stat.clampMax};
}

// GoogleTest finds this by argument lookup and uses it in failure messages, so it has to stay in
// the namespace of Limits.
void PrintTo(const Limits& limits, std::ostream* out) {
  *out << "base " << limits.base << " min " << limits.min << (limits.clampMin ? " clamped" : "") << " max " << limits.max
       << (limits.clampMax ? " clamped" : "");
}

class StatGenStrategyTest : public GenerationWorld {
 protected:
  struct Case {
    std::string name;
    json strategy;
    // The stat the blueprint gives before the step runs; none when the blueprint has no such stat.
    std::optional<Limits> blueprint;
    // Null when the case scripts no draw.
    std::function<void(testsupport::ScriptedRandomRange&)> draws;
    Limits expected;
    // The ranges in which float draws must be asked for, in order. Left out, it means that no
    // float draw may happen; int draws are not recorded here.
    FloatCalls calls = {};
  };

  // The hero: happiness base 40 in [0, 100], luck 6 in [1, 10].
  void SetUp() override {
    // A bare entity with the Hero type and two stats is enough for the rules that refer to the
    // hero, so the game is not started.
    auto hero = std::make_shared<core::Entity>();
    hero->AddOrReplace(std::make_shared<core::TypeComponent>(core::TypeAlias::Hero));
    Apply(*hero->GetOrAdd<HappinessStat>(), {40, 0, true, 100, true});
    Apply(*hero->GetOrAdd<LuckStat>(), {6, 1, true, 10, true});
    game->AddEntity(hero);
  }

  // Converts the float limits to the stat's own value type, so for an int stat a fraction would be
  // lost here already; the cases give whole numbers for those.
  template <class TStat>
  static void Apply(TStat& stat, const Limits& limits) {
    using Value = decltype(stat.baseValue);
    stat.baseValue = static_cast<Value>(limits.base);
    stat.min = static_cast<Value>(limits.min);
    stat.clampMin = limits.clampMin;
    stat.max = static_cast<Value>(limits.max);
    stat.clampMax = limits.clampMax;
  }

  // Runs every case on an entity and a random script of its own, so nothing carries over between
  // cases. The log is checked once at the end, which means that no case may log an error, not even
  // one with an unknown rule.
  template <class TStat>
  void Run(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.name);
      random = std::make_shared<testsupport::ScriptedRandomRange>();
      // The script must be installed before generation, which draws through the engine's random
      // source.
      platform::EngineRandom::Set(random);
      if (each.draws) each.draws(*random);
      auto entity = std::make_shared<core::Entity>();
      // Without blueprint limits the entity starts with no such stat, and the strategy has to add
      // it.
      if (each.blueprint) Apply(*entity->GetOrAdd<TStat>(), *each.blueprint);
      json strategy = each.strategy;
      // Filled in from the type parameter, so that a case states only its rules and the same
      // strategy kind serves both stats.
      strategy["targetStatAlias"] = static_cast<int>(TStat::Alias);
      GenerationStrategiesSettings settings;
      settings.ReadDesignerFields({{"strategies", json::array({strategy})}}, "Npc.json");
      // No invoker is passed; the hero's values can therefore only come from the game.
      settings.GenerateComponents(*entity, nullptr);
      const auto stat = entity->Get<TStat>();
      // A failure here leaves Run, not the test that called it.
      ASSERT_NE(stat, nullptr);
      EXPECT_EQ(Of(*stat), each.expected);
      EXPECT_EQ(random->floatCalls, each.calls);
      EXPECT_TRUE(random->Exhausted());
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  }

  static json Rules(json fields) {
    fields["kind"] = "StatGenStrategy";
    return fields;
  }
  static json OldRules(json fields) {
    fields["kind"] = "StatGenStrategyOld";
    return fields;
  }
};

TEST_F(StatGenStrategyTest, FloatStatRules) {
  // The maximum is settled first, then the minimum, then the base, as the recorded draws show:
  // {90, 100} for the maximum precedes {1, 3} for the minimum. Later values may thus copy earlier
  // ones. In the first case the maximum is 100, the minimum copies it and the drawn base of 20
  // rises to 100. In the second the minimum of 80 comes down to the blueprint's 50, and the base
  // of 30 rises to 50. A limit takes part in clamping only when its switch is on.
  Run<HappinessStat>({
      {"the minimum as the maximum, then the base clamped up to both",
       Rules({{"setMax", true}, {"maxRule", 0}, {"directMax", 100}, {"setMin", true}, {"minRule", 3}, {"baseRule", 1}, {"maximalBase", 50}}),
       std::nullopt, [](auto& r) { r.Float(20); }, {100, 100, true, 100, true}, {{0, 50}}},
      {"a minimum above the blueprint's clamped maximum comes down to it",
       Rules({{"setMin", true}, {"minRule", 0}, {"directMin", 80}, {"baseRule", 0}, {"directBase", 30}}), Limits{10, 0, false, 50, true},
       nullptr, {50, 50, true, 50, true}},
      {"without limits of its own the base keeps to the blueprint's",
       Rules({{"baseRule", 1}, {"minimalBase", 10}, {"maximalBase", 20}}), Limits{5, 0, true, 15, true},
       [](auto& r) { r.Float(Bound::Highest); }, {15, 0, true, 15, true}, {{10, 20}}},
      {"a base around the hero's", Rules({{"baseRule", 2}, {"lessThenHeroBase", 5}, {"moreThenHeroBase", 5}}), std::nullopt,
       [](auto& r) { r.Float(44.5f); }, {44.5f, 0, false, 0, false}, {{35, 45}}},
      {"limits around the hero's and in ranges",
       Rules({{"setMax", true}, {"maxRule", 2}, {"lessThenHeroMax", 10}, {"setMin", true}, {"minRule", 1}, {"minimalMin", 1}, {"maximalMin", 3},
              {"baseRule", 4}}),
       std::nullopt, [](auto& r) { r.Float(95).Float(2); }, {2, 2, true, 95, true}, {{90, 100}, {1, 3}}},
      {"the base as the maximum", Rules({{"setMax", true}, {"maxRule", 0}, {"directMax", 70}, {"baseRule", 3}}), Limits{1, 0, false, 0, false},
       nullptr, {70, 0, false, 70, true}},
      {"a rule the code does not know changes nothing but still clamps",
       Rules({{"setMax", true}, {"maxRule", 9}, {"baseRule", 9}}), Limits{80, 0, false, 60, false}, nullptr, {60, 0, false, 60, true}},
  });
}

TEST_F(StatGenStrategyTest, IntStatRulesTruncateTowardZero) {
  // Truncation drops the fraction on either side of zero: 7.9 gives 7 and -2.5 gives -2, not -3.
  // The limits are truncated before the base is clamped: a drawn minimum of -1.7 is stored as -1,
  // and the base of -5 rises to -1. For 1e12 a plain cast to int32 would be undefined in C++, so
  // the conversion has to saturate.
  Run<LuckStat>({
      {"a direct base of 7.9", Rules({{"baseRule", 0}, {"directBase", 7.9}}), std::nullopt, nullptr, {7, 0, false, 0, false}},
      {"a direct base of -2.5", Rules({{"baseRule", 0}, {"directBase", -2.5}}), std::nullopt, nullptr, {-2, 0, false, 0, false}},
      // The hero's maximum 10 as a float, less 2.5: the draw in [7.5, 10] is stored truncated.
      {"a maximum around the hero's", Rules({{"setMax", true}, {"maxRule", 2}, {"lessThenHeroMax", 2.5}, {"baseRule", 3}}), std::nullopt,
       [](auto& r) { r.Float(8.9f); }, {8, 0, false, 8, true}, {{7.5f, 10}}},
      {"a random minimum truncated, then the base clamped to it",
       Rules({{"setMin", true}, {"minRule", 1}, {"minimalMin", -3}, {"maximalMin", 3}, {"baseRule", 0}, {"directBase", -5}}), std::nullopt,
       [](auto& r) { r.Float(-1.7f); }, {-1, -1, true, 0, false}, {{-3, 3}}},
      {"a base beyond int32 saturates", Rules({{"baseRule", 0}, {"directBase", 1e12}}), std::nullopt, nullptr,
       {static_cast<float>(std::numeric_limits<std::int32_t>::max()), 0, false, 0, false}},
  });
}

TEST_F(StatGenStrategyTest, TheOlderRulesDrawAWholeBaseWithinFixedLimits) {
  // The base comes from an int draw even for a float stat, while the limits keep their fractions:
  // the highest draw from 1 to 9 lies above 7.5 and comes down to it.
  Run<HappinessStat>({
      {"a base of exactly 3", OldRules({{"minimalBase", 3}, {"maximalBase", 3}}), std::nullopt, nullptr, {3, 0, false, 0, false}},
      {"limits set and the drawn base clamped",
       OldRules({{"minimalBase", 1}, {"maximalBase", 9}, {"setMin", true}, {"min", 2.5}, {"setMax", true}, {"max", 7.5}}), std::nullopt,
       [](auto& r) { r.Int(Bound::Highest); }, {7.5f, 2.5f, true, 7.5f, true}},
  });
  // For an int stat the maximum of 4.9 is stored as 4 first, and the drawn 8 is clamped to that.
  Run<LuckStat>({
      {"int limits truncated", OldRules({{"minimalBase", 0}, {"maximalBase", 9}, {"setMax", true}, {"max", 4.9}}),
       Limits{1, 0, false, 0, false}, [](auto& r) { r.Int(8); }, {4, 0, false, 4, true}},
  });
}

TEST_F(StatGenStrategyTest, ATargetThatIsNoStatIsLoggedAndOnlyGetsItsComponent) {
  auto entity = std::make_shared<core::Entity>();
  GenerationStrategiesSettings settings;
  // Alias 20009 names a component that is not a stat. Both strategies still run: the first one's
  // error does not stop the second, so the message is logged twice, and the component itself is
  // added.
  settings.ReadDesignerFields({{"strategies", json::array({Rules({{"targetStatAlias", 20009}, {"baseRule", 0}, {"directBase", 3}}),
                                                           OldRules({{"targetStatAlias", 20009}})})}},
                              "Npc.json");
  settings.GenerateComponents(*entity, nullptr);
  EXPECT_NE(entity->Get<CharacterNameComponent>(), nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Something went wrong.", "Something went wrong."}));
}

}  // namespace
}  // namespace project::testing
