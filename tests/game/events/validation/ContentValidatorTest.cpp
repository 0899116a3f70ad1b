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
  // Ids that lead nowhere, or to a blueprint of another kind ("Friend" is a character).
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "RacePrerequisite"}, {"raceIds", {"Friend", "Ghost"}}}),
            (Problems{"X (RacePrerequisite): raceIds[0]: 'Friend' is no race", "X (RacePrerequisite): raceIds[1]: no blueprint 'Ghost'"}));
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "SkillPrerequisite"}, {"skillId", "Ghost"}}),
            (Problems{"X (SkillPrerequisite): skillId: no blueprint 'Ghost'"}));
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "RelationPrerequisite"}, {"restrictionType", 1}, {"relationIds", {"Friend"}}}),
            (Problems{"X (RelationPrerequisite): relationIds[0]: 'Friend' is no relation kind"}));
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "RelationPrerequisite"}, {"restrictionType", 1}}),
            (Problems{"X (RelationPrerequisite): no relationIds"}));
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "RelationPrerequisite"}, {"restrictionType", 0}}),
            (Problems{"X (RelationPrerequisite): relationType None matches no relation"}));

  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "GameEffectsComponent"},
                                              {"value", {{"gameEffects", json::array({{{"kind", "Nothing"}}, {{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", -1}}})}}}}})),
            (Problems{"Checked GameEffectsComponent.gameEffects[0]: the effect did not read",
                      "Checked GameEffectsComponent.gameEffects[1] (StatGameEffect): probability -1.000000 is not within 0 to 1"}));
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "RestrictionsSettings"},
                                              {"value", {{"restrictions", {{"restrictByGameEvent", true}, {"minTurnsSinceRestrictingGameEventOccured", 3}}}}}}})),
            (Problems{"Checked RestrictionsSettings.restrictions.the turn window's minimum is above its maximum",
                      "Checked RestrictionsSettings.restrictions.the turn window names no game event"}));

  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "GenerationStrategiesSettings"},
                                              {"value", {{"strategies", json::parse(R"([
      {"kind": "Nothing"},
      {"kind": "GenderGenStrategy", "probabilities": [{"subject": 1, "probability": -1}]},
      {"kind": "SexOrientationGenStrategy", "probabilities": [{"subject": 1, "probability": 0}]},
      {"kind": "SexOrientationGenStrategy", "probabilities": [{"subject": 1, "probability": 0}, {"subject": 2, "probability": 1}]},
      {"kind": "HobbiesGenStrategy", "minHobbies": 3, "maxHobbies": 1},
      {"kind": "StatGenStrategy", "targetStatAlias": 20004, "baseRule": 1, "minimalBase": 5, "maximalBase": 1},
      {"kind": "StatGenStrategyOld", "targetStatAlias": 20024, "setMin": true, "min": 5, "setMax": true, "max": 1}
    ])")}}}}})),
            (Problems{"Checked GenerationStrategiesSettings.strategies[0]: the step did not read",
                      "Checked GenerationStrategiesSettings.strategies[1] (GenderGenStrategy): a negative weight -1",
                      "Checked GenerationStrategiesSettings.strategies[1] (GenderGenStrategy): the weights do not sum above 0",
                      "Checked GenerationStrategiesSettings.strategies[2] (SexOrientationGenStrategy): the weights do not sum above 0",
                      "Checked GenerationStrategiesSettings.strategies[4] (HobbiesGenStrategy): minHobbies above maxHobbies",
                      "Checked GenerationStrategiesSettings.strategies[5] (StatGenStrategy): targetStatAlias 20004 is no float or int stat",
                      "Checked GenerationStrategiesSettings.strategies[5] (StatGenStrategy): minimalBase above maximalBase",
                      "Checked GenerationStrategiesSettings.strategies[6] (StatGenStrategyOld): min above max"}));

  // Ids that lead nowhere, or to a blueprint of another kind ("Friend" is a character, not a relation kind).
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "RelationsGenerationSettings"},
                                              {"value", {{"relations", json::array({{{"characterId", "Nobody"}, {"relationId", "Friend"}},
                                                                                    {{"characterId", "Friend"}, {"relationId", "Friend"}}})}}}},
                                             {{"component", "AllRelationsSettings"}, {"value", {{"relationIds", {"Ghost"}}}}},
                                             {{"component", "CreaturesBuildersComponent"}, {"value", {{"heroId", "Friend"}}}},
                                             {{"component", "NameListsComponent"}, {"value", {{"namesListsContainers", {{{"raceIds", {"Ghost"}}}}}}}}})),
            (Problems{"Checked RelationsGenerationSettings.relations[0]: no blueprint 'Nobody'",
                      "Checked RelationsGenerationSettings.relations[0]: 'Friend' is no relation kind",
                      "Checked RelationsGenerationSettings.relations[1]: 'Friend' is no relation kind",
                      "Checked AllRelationsSettings.relationIds[0]: no blueprint 'Ghost'",
                      "Checked CreaturesBuildersComponent.heroId: 'Friend' is no hero's blueprint",
                      "Checked NameListsComponent.namesListsContainers[0].raceIds[0]: no blueprint 'Ghost'"}));
  EXPECT_TRUE(ProblemsOfBlueprint(json::array({{{"component", "CreaturesBuildersComponent"}, {"value", {{"heroId", "Hero"}}}}})).empty());
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "TurnSettings"},
                                              {"value", {{"onTurnStartGameEffects", {{{"gameEffect", "E"}, {"minAge", 9}, {"maxAge", 3}},
                                                                                     {{"gameEffect", "E"}, {"minAge", 3}, {"maxAge", 3}}}}}}}})),
            (Problems{"Checked TurnSettings.onTurnStartGameEffects[0]: minAge above maxAge"}));
}

}  // namespace
}  // namespace project::testing
