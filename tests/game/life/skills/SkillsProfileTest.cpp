/*
 * Tests a skills profile as plain data, with no game world: adding levels, comparing a creature
 * with requirements, and reading the list from designer JSON. The same component type serves both
 * sides, so a creature's skills and a vacancy's requirements share one lookup.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/skills/SkillsProfileComponentBuilder.h"
#include "platform/core/LogCapture.h"

namespace project::testing {
namespace {

TEST(SkillsProfileTest, LevelsAddUpAndNeverFallBelowZero) {
  SkillsProfileComponent profile;
  profile.AddSkillLevel("Smith", 3);
  // A negative amount for a skill not yet listed still adds its entry, at 0. Smith goes 3 - 5 = -2
  // and is held at 0, while Wood sums to 6; entries keep the order of first mention.
  profile.AddSkillLevel("Magic", -5);
  profile.AddSkillLevel("Smith", -5);
  profile.AddSkillLevel("Wood", 2);
  profile.AddSkillLevel("Wood", 4);
  EXPECT_EQ(profile.skillInfos, (std::vector<SkillInfo>{{"Smith", 0}, {"Magic", 0}, {"Wood", 6}}));
  EXPECT_EQ(profile.GetSkillLevel("Wood"), 6);
  EXPECT_EQ(profile.GetSkillLevel("Fire"), 0);

  // Wood already holds 6, so a plain 32-bit sum would overflow; the level stops at the maximum
  // instead.
  profile.AddSkillLevel("Wood", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(profile.GetSkillLevel("Wood"), std::numeric_limits<std::int32_t>::max());
}

TEST(SkillsProfileTest, RequirementsAreMetByTheSameOrAHigherLevel) {
  SkillsProfileComponent creature;
  creature.skillInfos = {{"Smith", 3}};
  // A vacancy's requirements are a profile too.
  SkillsProfileComponent vacancy;
  // Against Smith 3 the levels 3, 9 and 4 give true, false, false. Magic is missing from the
  // creature and counts as 0, which meets 0 but not 1.
  vacancy.skillInfos = {{"Smith", 3}, {"Smith", 9}, {"Smith", 4}, {"Magic", 0}, {"Magic", 1}};
  std::vector<bool> met;
  for (const SkillInfo& requirement : vacancy.skillInfos) met.push_back(creature.HasThisOrHigherSkillLevel(requirement));
  EXPECT_EQ(met, (std::vector<bool>{true, false, false, true, false}));
  // The first entry of a skill answers for it.
  EXPECT_EQ(vacancy.GetSkillLevel("Smith"), 3);
}

TEST(SkillsProfileTest, DesignersWriteRequirementsAsAList) {
  platform::LogCapture log;
  SkillsProfileComponentBuilder builder;
  builder.ReadDesignerValue(nlohmann::json::parse(R"({"skillInfos": [{"skillId": "Smith", "skillLevel": 2}, {"skillId": "Magic", "skilLevel": 1}]})"),
                            "Vacancy.json");
  // An entry with an unreadable member is kept, and its level stays at 0.
  EXPECT_EQ(builder.component->skillInfos, (std::vector<SkillInfo>{{"Smith", 2}, {"Magic", 0}}));
  // The misspelt member is reported with the file.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("skillInfos[1].skilLevel"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("Vacancy.json"), std::string::npos) << log.Errors()[0];
}

}  // namespace
}  // namespace project::testing
