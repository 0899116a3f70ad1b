/*
 * Checks the game effects that apply and lift buffs: starting a buff on a target, lifting the
 * curse an invoker names, and lifting several curses by level. Effects are read from designer JSON
 * and run with Calculate on the invoker's entity, whose references say whom or what they act on.
 * The outcome is then checked twice, in the returned results, which carry the buff's id, and in
 * the hero's list of applied buffs. An effect that does nothing returns an empty list.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/creatures/Npc.h"
#include "tests/game/events/buffs/BuffsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class BuffEffectsTest : public BuffsWorld {
 protected:
  std::shared_ptr<GameEffect> Effect(const json& fields) { return Record<GameEffect>(fields); }
  // Reads the payload of each result as a string, in the order the effect produced them, which is
  // the order the curses were lifted.
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<GameEffectResult>>& results) {
    std::vector<std::string> names;
    for (const auto& result : results) names.push_back(result->Result<std::string>());
    return names;
  }
};

TEST_F(BuffEffectsTest, TheBuffEffectStartsTheBuffOnTheTargetWithTheEffectsInvoker) {
  AddBuff("Ward", BuffSpec().Blocks({"Glow"}));
  AddBuff("Glow", BuffSpec().Turns(2));
  const auto npc = Made<Npc>("Friend");
  // The npc is the invoker here. The effect reaches the hero through this reference, not through
  // the entity passed to Calculate.
  core::EntityReferenceUtility::AddRef(*npc->GetEntity(), hero->GetEntity(), core::TypeAlias::Target);
  const auto effect = Effect({{"kind", "BuffGameEffect"}, {"targetAlias", 1015}, {"buffId", "Glow"}});
  EXPECT_TRUE(effect->DontSpecifyTarget());

  const auto results = effect->Calculate(npc->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Buff);
  EXPECT_EQ(effect->VerbalText(*results[0]), "Glow");
  EXPECT_EQ(effect->ResultText(*results[0]), "");
  ASSERT_EQ(AppliedIds(), std::vector<std::string>{"Glow"});
  // The buff sits on the hero, yet its Invoker reference points to the npc that caused it.
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*Applied()->Buffs()[0]->GetEntity(), core::TypeAlias::Invoker), npc->GetEntity());

  // Blocked: nothing shown, nothing changed, nothing logged.
  Apply("Ward");
  log.Clear();
  EXPECT_TRUE(effect->Calculate(npc->GetEntity()).empty());
  // The first Glow was applied before Ward and stays. Only the second one is kept off, so Glow is
  // listed once.
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Ward"}));
  EXPECT_TRUE(log.Errors().empty());
}

// Only the hero keeps applied buffs: a buff aimed at anyone else is refused with a line in the log.
TEST_F(BuffEffectsTest, ABuffAimedAtACreatureThatTakesNoBuffsGivesNothing) {
  AddBuff("Glow", BuffSpec());
  const auto npc = Made<Npc>("Friend");
  const auto effect = Effect({{"kind", "BuffGameEffect"}, {"targetAlias", 1015}, {"buffId", "Glow"}});
  const auto invoker = Made<Npc>("Stranger");
  // The target is now the npc instead of the hero, which is the only difference that matters from
  // the case that works.
  core::EntityReferenceUtility::AddRef(*invoker->GetEntity(), npc->GetEntity(), core::TypeAlias::Target);
  EXPECT_TRUE(effect->Calculate(invoker->GetEntity()).empty());
  EXPECT_EQ(log.Errors().size(), 1u);
  // Besides the log line, no buff entity may be left in the game after the refusal.
  EXPECT_EQ(EntitiesOfBuffs(), 0u);
}

TEST_F(BuffEffectsTest, TheCurseRemovalLiftsTheCurseItsInvokerNames) {
  AddBuff("Hex", BuffSpec().Curse(2));
  AddBuff("Glow", BuffSpec());
  const auto hex = Apply("Hex");
  const auto glow = Apply("Glow");
  const auto effect = Effect({{"kind", "CurseRemoveGameEffect"}});
  const auto liftingEvent = Made<Npc>("Stranger");
  // The effect itself names no curse. It finds the one to lift through the Buff reference on its
  // invoker.
  core::EntityReferenceUtility::AddRef(*liftingEvent->GetEntity(), hex->GetEntity(), core::TypeAlias::Buff);
  EXPECT_EQ(hex->CurseRemoveGameEventId(), "LiftHex");
  EXPECT_EQ(glow->CurseRemoveGameEventId(), "");

  const auto results = effect->Calculate(liftingEvent->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Curse);
  EXPECT_EQ(results[0]->Result<std::string>(), "Hex");
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Glow"});

  // The curse is gone now; a buff that is no curse is not lifted either.
  for (const auto& named : {hex, glow}) {
    log.Clear();
    // The invoker already has a Buff reference from the first part, so it is replaced and not
    // added to. Clearing the log first makes the expected line belong to this pass.
    core::EntityReferenceUtility::ReplaceRef(*liftingEvent->GetEntity(), named->GetEntity(), core::TypeAlias::Buff);
    EXPECT_TRUE(effect->Calculate(liftingEvent->GetEntity()).empty());
    EXPECT_TRUE(Logged("Something went wrong"));
  }
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Glow"});
}

TEST_F(BuffEffectsTest, RandomCurseRemovalTakesTheStrongestOfTheLevelsInTheirOrder) {
  for (const auto& [id, level] : std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"C", 2}, {"D", 3}, {"E", 2}})
    AddBuff(id, BuffSpec().Curse(level));
  // Has level 2 but is marked as no curse, so it must survive the cases that ask for level 2.
  AddBuff("Plain", BuffSpec().With({{"component", "CurseComponent"}, {"value", {{"isCurse", false}, {"level", 2}}}}));
  struct Case {
    std::vector<int> levels;
    int count;
    std::vector<std::string> lifted;
  };
  // Higher levels go first, and equal levels go in the order they were applied. For levels 1 and 2
  // with a count of 9 that gives B, C, E and then A, while D stays because level 3 is not asked
  // for. A count above the number of matches takes what there is, and a count of 0 takes nothing.
  const std::vector<Case> cases = {
      {{1, 2}, 2, {"B", "C"}},
      {{1, 2}, 9, {"B", "C", "E", "A"}},
      {{3, 1}, 1, {"D"}},
      {{4}, 3, {}},
      {{1, 2, 3}, 0, {}},
  };
  for (const Case& test : cases) {
    // Walks over a copy, because Deactivate removes the buff from the very list being read.
    for (const auto& buff : std::vector<std::shared_ptr<Buff>>(Applied()->Buffs())) buff->Deactivate();
    // Plain and D are mixed in among the level 2 curses, so the result has to skip over them and
    // still keep B, C, E in order.
    for (const std::string id : {"A", "Plain", "B", "C", "D", "E"}) Apply(id);
    const auto effect = Effect({{"kind", "RandomCurseRemoveGameEffect"}, {"curseLevelsToRemove", test.levels}, {"numberOfCursesToRemove", test.count}});
    const auto results = effect->Calculate(hero->GetEntity());
    EXPECT_EQ(Names(results), test.lifted) << test.count;
    // Six buffs are applied in each case, so two lifted curses leave four. This catches a buff
    // that was removed without being reported.
    EXPECT_EQ(AppliedIds().size(), 6 - test.lifted.size());
  }
}

}  // namespace
}  // namespace project::testing
