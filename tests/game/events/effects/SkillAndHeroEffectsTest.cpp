/*
 * Runs the effects on skills, money, tenure and the magic world, and checks the change in the game
 * along with the text and icon shown for it. SetUp makes a hero with money and an invoker that is
 * no creature, and Apply reads an effect, remembers it and calculates it for that invoker. Fields
 * without a targetAlias land on the hero, 1015 follows the invoker's Target reference, and 1018
 * picks the invoker itself.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/MoneyController.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class SkillAndHeroEffectsTest : public EventsWorld {
 protected:
  // The hero's blueprint is set before Made reads it, since the money test needs the purse of 100.
  void SetUp() override {
    AddBlueprint("Hero", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}},
                                      {{"component", "MoneyStat"}, {"value", {{"baseValue", 100}, {"clampMin", true}, {"min", 0}}}}}),
                 "Person");
    hero = Made<Hero>("Hero");
    invoker = game->CreateEntity("Stranger");
  }

  // Replaces the remembered effect, so texts of earlier results have to be checked before the next
  // call.
  std::vector<std::shared_ptr<GameEffectResult>> Apply(const json& fields) {
    effect = Record<GameEffect>(fields);
    if (!effect) throw std::logic_error("no effect read from " + fields.dump());
    return effect->Calculate(invoker);
  }

  std::shared_ptr<Hero> hero;
  core::EntityPtr invoker;
  std::shared_ptr<GameEffect> effect;
};

// Cooking starts at 5 on a new character in each case, so a change never builds on the one before:
// a reward of -1 leaves 4.
TEST_F(SkillAndHeroEffectsTest, SkillLevelsGrowByAPlainAmountOrByAnotherSkill) {
  struct Case {
    json effect;
    int neededLevel;
    int added;
    std::string resultText;
  };
  // The reward is the base of 1 plus the factor times the level of the needed skill. With a factor
  // of 0.2 and level 1 that is 1.2, which rounds to 1.
  const auto bySkill = [](float factor) {
    return json{{"kind", "SkillBySkillGameEffect"}, {"rewardSkillId", "Cooking"}, {"neededSkillId", "Carpentry"},
                {"baseSkillReward", 1}, {"neededSkillReward", factor}};
  };
  const std::vector<Case> cases = {
      {{{"kind", "SkillGameEffect"}, {"skillId", "Cooking"}, {"skillReward", 2}}, 0, 2, Positive() + "+2</color>"},
      {{{"kind", "SkillGameEffect"}, {"skillId", "Cooking"}, {"skillReward", -1}}, 0, -1, Negative() + "-1</color>"},
      // 1 + 0.5 x 3 = 2.5, halves away from zero: 3; 1 - 0.5 x 3 = -0.5: -1.
      {bySkill(0.5f), 3, 3, Positive() + "+3</color>"},
      {bySkill(-0.5f), 3, -1, Negative() + "-1</color>"},
      {bySkill(0.2f), 1, 1, Positive() + "+1</color>"},
  };
  for (const Case& c : cases) {
    const auto fresh = Made<Npc>("Friend");
    fresh->AddSkillLevel("Carpentry", c.neededLevel);
    fresh->AddSkillLevel("Cooking", 5);
    // The invoker is reused, so the target id checked below also shows that the newest Target
    // reference is the one followed.
    core::EntityReferenceUtility::AddRef(*invoker, fresh->GetEntity(), core::TypeAlias::Target);
    json fields = c.effect;
    fields["targetAlias"] = 1015;
    const auto results = Apply(fields);
    ASSERT_EQ(results.size(), 1u) << fields.dump();
    EXPECT_EQ(fresh->GetSkillLevel("Cooking"), 5 + c.added) << fields.dump();
    EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Skill);
    EXPECT_EQ(effect->ResultText(*results[0]), c.resultText) << fields.dump();
    EXPECT_EQ(results[0]->targetId, fresh->GetEntity()->Id());
  }
  // Still the effect of the last case, so this has to come before the next Apply. An empty result
  // will do, because the text is built from the effect's two skill ids.
  EXPECT_EQ(effect->VerbalText(GameEffectResult()), "Cooking (Carpentry)") << "skills named by id without a catalog";
  // A target that is no creature changes nothing.
  core::EntityReferenceUtility::AddRef(*invoker, game->CreateEntity("Stranger"), core::TypeAlias::Target);
  EXPECT_TRUE(Apply({{"kind", "SkillGameEffect"}, {"skillId", "Cooking"}, {"skillReward", 2}, {"targetAlias", 1018}}).empty());
  EXPECT_TRUE(Logged("Something went wrong"));
}

// Four levels at 25 each give 100, which takes the purse from 100 to 200; the result holds the
// gain, not the new total.
TEST_F(SkillAndHeroEffectsTest, MoneyBySkillTenureAndTheMagicWorld) {
  hero->AddSkillLevel("Cooking", 4);
  auto results = Apply({{"kind", "MoneyBySkillGameEffect"}, {"skillId", "Cooking"}, {"moneyPerSkillLevel", 25}});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 200);
  EXPECT_EQ(results[0]->Result<int>(), 100);
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Money);
  EXPECT_EQ(effect->ResultText(*results[0]), "+100") << "uncoloured without the scene's helper";
  // The invoker has no money to change, so the effect gives no result and logs an error.
  EXPECT_TRUE(Apply({{"kind", "MoneyBySkillGameEffect"}, {"skillId", "Cooking"}, {"targetAlias", 1018}}).empty());
  EXPECT_TRUE(Logged("moneyController == null"));

  results = Apply({{"kind", "TenureGameEffect"}, {"value", 3}});
  EXPECT_EQ(hero->Tenure(), 3);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->ResultText(*results[0]), Positive() + "+3</color>");
  // A target without tenure gets one.
  results = Apply({{"kind", "TenureGameEffect"}, {"value", 2}, {"targetAlias", 1018}});
  // Stops the test here if the component was not added, because the next line reads through the
  // pointer.
  ASSERT_NE(invoker->Get<TenureComponent>(), nullptr);
  EXPECT_EQ(invoker->Get<TenureComponent>()->tenure, 2);

  // The magic world opens whatever the target.
  results = Apply({{"kind", "MagicWorldDiscoveryGameEffect"}, {"isDiscover", true}, {"targetAlias", 1018}});
  // The effect was aimed at the invoker, yet the flag changes on the hero.
  EXPECT_TRUE(hero->IsMagicWorldDiscovered());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0]->Result<bool>());
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::MagicWorld);
  results = Apply({{"kind", "MagicWorldDiscoveryGameEffect"}, {"isDiscover", false}});
  EXPECT_FALSE(hero->IsMagicWorldDiscovered());
  // Switching the flag off gives a result too: false is a value to report here, unlike a stat
  // change of 0, which is dropped.
  EXPECT_EQ(results[0]->result, "false");
}

}  // namespace
}  // namespace project::testing
