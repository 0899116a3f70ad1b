/*
 * Puts household and study settings into a blueprint of one component, runs the blueprint check
 * and compares the complete findings. Broken fixtures are followed by a valid one for each
 * component, which must give no findings.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/EntityBuilder.h"
#include "game/events/validation/ContentValidator.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Problems = std::vector<std::string>;

class MechanicSettingsRulesTest : public EventsWorld {
 protected:
  Problems ProblemsOf(const std::string& component, const json& value) {
    const auto blueprint = AddBlueprint("Checked", json::array({{{"component", component}, {"value", value}}}));
    Problems problems;
    ContentValidator::CheckBlueprint(*blueprint, "Checked", problems);
    return problems;
  }
  // A variant is free when both costs are 0; the effects are empty unless a test needs them.
  static json Variant(int aPCost, int moneyCost, const json& effects = json::array()) {
    return {{"aPCost", aPCost}, {"moneyCost", moneyCost}, {"gameEffects", effects}};
  }
};

// The downward search of a household ends on its first variant, so that one must be free.
TEST_F(MechanicSettingsRulesTest, HouseholdAndStudySettingsRejectTheirBrokenFixtures) {
  // An empty list gives this one finding and no further ones about the first variant or the
  // default index.
  EXPECT_EQ(ProblemsOf("HouseholdSettings", {{"householdVariants", json::array()}}),
            (Problems{"Checked HouseholdSettings.householdVariants: a household needs at least one variant"}));
  // One action point is enough to make the first variant not free, even at 0 money. With two
  // variants the valid indexes are 0 and 1, so 2 is refused.
  EXPECT_EQ(ProblemsOf("HouseholdSettings", {{"householdVariants", json::array({Variant(1, 0), Variant(-2, 5)})}, {"defaultIndex", 2}}),
            (Problems{"Checked HouseholdSettings.householdVariants[0]: the first variant must be free",
                      "Checked HouseholdSettings.defaultIndex: 2 is no variant",
                      "Checked HouseholdSettings.householdVariants[1]: a cost below 0"}));
  // Effects inside a variant go through the range rules for effects too, and the finding carries
  // the whole path to them.
  EXPECT_EQ(ProblemsOf("HouseholdSettings",
                       {{"householdVariants", json::array({Variant(0, 0, json::array({{{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", 2}}}))})}}),
            (Problems{"Checked HouseholdSettings.householdVariants[0].gameEffects[0] (StatGameEffect): probability 2.000000 is not within 0 to 1"}));
  // Index 1 is the last valid one of two, and a variant after the first may cost something.
  EXPECT_TRUE(ProblemsOf("HouseholdSettings", {{"householdVariants", json::array({Variant(0, 0), Variant(2, 10)})}, {"defaultIndex", 1}}).empty());

  // An effect of an unknown kind keeps its place in the list as an unread entry and is reported by
  // index, so it does not vanish unnoticed.
  EXPECT_EQ(ProblemsOf("StudySettings", {{"maxSchoolPoints", -1}, {"onTurnEndGameEffects", json::array({{{"kind", "Nothing"}}})}}),
            (Problems{"Checked StudySettings.maxSchoolPoints: below 0", "Checked StudySettings.onTurnEndGameEffects[0]: the effect did not read"}));
  EXPECT_TRUE(ProblemsOf("StudySettings", {{"targetSkillId", "Cooking"}, {"onTurnEndGameEffects", json::array({{{"kind", "StudySkillGameEffect"}}})}}).empty());
}

}  // namespace
}  // namespace project::testing
