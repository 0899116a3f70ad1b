#include <gtest/gtest.h>

#include "framework/entities/core/EntityBuilder.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/restrictions/Restriction.h"
#include "game/events/validation/ContentValidator.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class ContentValidatorTest : public EventsWorld {
 protected:
  template <class T>
  std::vector<std::string> ProblemsOf(const json& record) {
    const auto read = Record<T>(record);
    if (!read) return {"did not read"};
    std::vector<std::string> problems;
    ContentValidator::CheckRecord(*read, "X", problems);
    return problems;
  }
  std::vector<std::string> ProblemsOfBlueprint(const json& componentBuilders) {
    const auto blueprint = AddBlueprint("Checked", componentBuilders);
    std::vector<std::string> problems;
    ContentValidator::CheckBlueprint(*blueprint, "Checked", problems);
    return problems;
  }
};

TEST_F(ContentValidatorTest, EachRuleRejectsItsBrokenFixture) {
  using Problems = std::vector<std::string>;
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", 1.5}}),
            (Problems{"X (StatGameEffect): probability 1.500000 is not within 0 to 1"}));
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20004}}),
            (Problems{"X (StatGameEffect): statAlias 20004 is no float or int stat"}));
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"restrictType", 3}, {"floatMinResult", 5}, {"floatMaxResult", 1}}),
            (Problems{"X (StatGameEffect): a minimum result above its maximum"}));
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "EmploymentTermPrerequisite"}, {"min", 3}, {"max", 1}}),
            (Problems{"X (EmploymentTermPrerequisite): min 3 above max 1"}));
  EXPECT_EQ(ProblemsOf<Restriction>({{"kind", "HeroRestriction"},
                                     {"typedPrerequisites", json::array({{{"prerequisite", {{"kind", "RomanceAndFriendshipPrerequisite"}, {"min", 9}}}}, {{"type", 1}}})}}),
            (Problems{"X (HeroRestriction): typedPrerequisites[0]: min 9 above max 0", "X (HeroRestriction): typedPrerequisites[1] has no prerequisite"}));
  EXPECT_TRUE(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", 0}}).empty());

  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "GameEffectsComponent"},
                                              {"value", {{"gameEffects", json::array({{{"kind", "Nothing"}}, {{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", -1}}})}}}}})),
            (Problems{"Checked GameEffectsComponent.gameEffects[0]: the effect did not read",
                      "Checked GameEffectsComponent.gameEffects[1] (StatGameEffect): probability -1.000000 is not within 0 to 1"}));
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "RestrictionsSettings"},
                                              {"value", {{"restrictions", {{"restrictByGameEvent", true}, {"minTurnsSinceRestrictingGameEventOccured", 3}}}}}}})),
            (Problems{"Checked RestrictionsSettings.restrictions.the turn window's minimum is above its maximum",
                      "Checked RestrictionsSettings.restrictions.the turn window names no game event"}));
}

}  // namespace
}  // namespace project::testing
