#include <gtest/gtest.h>

#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/life/GameManagers.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectResult.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class SalaryEffectsTest : public JobsWorld {
 protected:
  // The hero at the top of the kitchen, paid 1,000 a year, and the purse before any pay.
  std::shared_ptr<Job> ChefJob() {
    const auto manager = StartGame();
    hero = Made<Hero>("Hero");
    const auto job = Find(*manager, "Chef")->TryGetJob(*hero, true);
    before = hero->Money()->MoneyLeft();
    return job;
  }
  std::vector<std::shared_ptr<GameEffectResult>> Pay(const json& effect, const core::EntityPtr& invoker) {
    record = Record<GameEffect>(effect);
    Draws().Float(0);
    return record->Calculate(invoker);
  }
  static std::string Money(const std::string& text) { return core::RichTextHelper().MoneyColor(text); }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<GameEffect> record;
  int before = 0;
};

// The best passing multiplier of each set scales the salary in turn: a set whose larger multiplier
// fails its restriction counts with the smaller one.
TEST_F(SalaryEffectsTest, TheSalaryIsScaledByEachSetAndTruncated) {
  const auto job = ChefJob();
  const json healthy = {{"kind", "HeroRestriction"},
                        {"typedPrerequisites",
                         {{{"prerequisite", {{"kind", "StatPrerequisite"}, {"targetStatAlias", 20024}, {"restrictMin", true}, {"min", 95}}}}}}};
  const json sets = {{{"multiplicators", {{{"multiplier", 1.5}}, {{"multiplier", 3}, {"restrictions", {healthy}}}}}},
                     {{"multiplicators", {{{"multiplier", 0.9}}}}}};
  const auto results = Pay({{"kind", "SalaryGameEffect"}, {"targetAlias", 1015}, {"HasMultiplicators", true}, {"multiplicatorsSets", sets}},
                           job->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results.front()->Result<int>(), 1350);
  EXPECT_EQ(hero->Money()->MoneyLeft(), before + 1350);
  EXPECT_EQ(record->ResultText(*results.front()), Money("+1350"));
  EXPECT_EQ(record->IconText(*results.front()), std::string(core::Glyphs::Money));

  // The sets count only when switched on; 1,000 x 0.3337 truncates toward zero.
  EXPECT_EQ(Pay({{"kind", "SalaryGameEffect"}, {"targetAlias", 1015}, {"multiplicatorsSets", sets}}, job->GetEntity()).front()->Result<int>(), 1000);
  const json third = {{{"multiplicators", {{{"multiplier", 0.3337}}}}}};
  EXPECT_EQ(Pay({{"kind", "SalaryGameEffect"}, {"targetAlias", 1015}, {"HasMultiplicators", true}, {"multiplicatorsSets", third}},
                job->GetEntity())
                .front()
                ->Result<int>(),
            333);
  EXPECT_TRUE(log.Errors().empty());
}

// Requirements Cooking 3 (the chef's) and, here, Carpentry 2; the worker holds 4 and 6.
TEST_F(SalaryEffectsTest, TheSkillBonusPaysForLevelsAboveTheRequirements) {
  AddVacancy("Chef", false, {{"salary", 1000}}, 0, 0, {{{"skillId", "Cooking"}, {"skillLevel", 3}}, {{"skillId", "Carpentry"}, {"skillLevel", 2}}});
  const auto job = ChefJob();
  hero->AddSkillLevel("Cooking", 4);
  hero->AddSkillLevel("Carpentry", 6);
  const json bonus = {{"kind", "SalarySkillBonusGameEffect"}, {"targetAlias", 1015}, {"skillsSurplusSalaryMultiplier", 0.1}};
  const auto results = Pay(bonus, job->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results.front()->Result<int>(), 200);
  EXPECT_EQ(hero->Money()->MoneyLeft(), before + 200);
  EXPECT_EQ(record->ResultText(*results.front()), Money("+200"));

  // Without requirements the bonus is 0, and still shown.
  const auto dishwasher = Find(*GameManagers::Find<JobsManager>(), "Dishwasher")->TryGetJob(*hero, true);
  const auto none = Pay(bonus, dishwasher->GetEntity());
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(record->ResultText(*none.front()), Money("+0"));
}

TEST_F(SalaryEffectsTest, PayNeedsAJobAsInvokerAndAPurseOnTheTarget) {
  const auto job = ChefJob();
  for (const char* kind : {"SalaryGameEffect", "SalarySkillBonusGameEffect"}) {
    log.Clear();
    EXPECT_TRUE(Pay({{"kind", kind}, {"targetAlias", 1018}}, hero->GetEntity()).empty()) << kind;
    EXPECT_TRUE(Logged("job == null")) << kind;
    log.Clear();
    // Aimed at the job itself, which has no purse.
    EXPECT_TRUE(Pay({{"kind", kind}, {"targetAlias", 1018}}, job->GetEntity()).empty()) << kind;
    EXPECT_TRUE(Logged("moneyController == null")) << kind;
  }
  EXPECT_EQ(hero->Money()->MoneyLeft(), before);
}

}  // namespace
}  // namespace project::testing
