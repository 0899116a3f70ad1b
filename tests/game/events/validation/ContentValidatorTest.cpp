/*
 * Feeds deliberately broken and deliberately valid designer data to the content checks and
 * compares the whole list of problem strings that comes back, so wording, order and count are all
 * fixed by these tests. Single records and blueprints are built from JSON and go through
 * ContentValidator, which appends what it finds to a vector; an empty vector means the data was
 * accepted. Rules that span several events go through GameEventCatalogCheck instead: events,
 * expected launches, named ids and the catalog are registered first, and one Check call then
 * reports on all of them together. Changing a message or the order in which rules run means
 * changing the expected lists here.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/EntityBuilder.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/restrictions/Restriction.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsIdsComponent.h"
#include "game/events/validation/ContentValidator.h"
#include "game/events/validation/GameEventCatalogCheck.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class ContentValidatorTest : public EventsWorld {
 protected:
  // T is the base type the record is read as, and the record's "kind" selects the concrete type
  // that the messages show in brackets. T appears only in the body, so a caller has to name it.
  // "X" is the owner label that opens each message.
  template <class T>
  std::vector<std::string> ProblemsOf(const json& record) {
    const auto read = Record<T>(record);
    // A record that cannot be read returns a one-entry list, not an empty one. Otherwise a
    // misspelt fixture would pass the cases that expect no problems, and the dereference below
    // would have nothing to work on.
    if (!read) return {"did not read"};
    std::vector<std::string> problems;
    ContentValidator::CheckRecord(*read, "X", problems);
    return problems;
  }
  // The blueprint just added is passed on directly, so the cases can share the id "Checked", which
  // also opens each message. One call may hold several components, and their problems come back in
  // the order the components are listed.
  std::vector<std::string> ProblemsOfBlueprint(const json& componentBuilders) {
    const auto blueprint = AddBlueprint("Checked", componentBuilders);
    std::vector<std::string> problems;
    ContentValidator::CheckBlueprint(*blueprint, "Checked", problems);
    return problems;
  }
};

TEST_F(ContentValidatorTest, EachRuleRejectsItsBrokenFixture) {
  using Problems = std::vector<std::string>;
  // The message prints the probability with six decimals, so 1.5 must be expected as 1.500000.
  // Stat 20024 passes the stat rule, which leaves the probability as the only problem in this
  // fixture.
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", 1.5}}),
            (Problems{"X (StatGameEffect): probability 1.500000 is not within 0 to 1"}));
  // No probability is given and none is reported, so the default lies within 0 to 1 and the stat
  // alias is judged alone.
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20004}}),
            (Problems{"X (StatGameEffect): statAlias 20004 is no float or int stat"}));
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"restrictType", 3}, {"floatMinResult", 5}, {"floatMaxResult", 1}}),
            (Problems{"X (StatGameEffect): a minimum result above its maximum"}));
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "EmploymentTermPrerequisite"}, {"min", 3}, {"max", 1}}),
            (Problems{"X (EmploymentTermPrerequisite): min 3 above max 1"}));
  // The first entry sets only min, so its 9 is compared with a max left at 0. The second has a
  // type but no prerequisite. Both are reported, each with its own index, so a broken entry does
  // not hide the ones after it.
  EXPECT_EQ(ProblemsOf<Restriction>({{"kind", "HeroRestriction"},
                                     {"typedPrerequisites", json::array({{{"prerequisite", {{"kind", "RomanceAndFriendshipPrerequisite"}, {"min", 9}}}}, {{"type", 1}}})}}),
            (Problems{"X (HeroRestriction): typedPrerequisites[0]: min 9 above max 0", "X (HeroRestriction): typedPrerequisites[1] has no prerequisite"}));
  // The lower bound belongs to the range: a probability of exactly 0 is accepted.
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
  // With restrictionType 0 the missing relationIds are not reported as well. The type alone makes
  // the prerequisite useless, so only that problem is listed, while type 1 above does need ids.
  EXPECT_EQ(ProblemsOf<Prerequisite>({{"kind", "RelationPrerequisite"}, {"restrictionType", 0}}),
            (Problems{"X (RelationPrerequisite): relationType None matches no relation"}));

  // An entry of an unknown kind is reported and keeps its index, so the effect after it is still
  // entry 1 and is still checked. Dropping unread entries would shift the numbers a designer uses
  // to find the faulty one.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "GameEffectsComponent"},
                                              {"value", {{"gameEffects", json::array({{{"kind", "Nothing"}}, {{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"probability", -1}}})}}}}})),
            (Problems{"Checked GameEffectsComponent.gameEffects[0]: the effect did not read",
                      "Checked GameEffectsComponent.gameEffects[1] (StatGameEffect): probability -1.000000 is not within 0 to 1"}));
  // Only the minimum of 3 is set, and the maximum left at its default is below it. The same window
  // also names no event, so one restriction yields two independent problems.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "RestrictionsSettings"},
                                              {"value", {{"restrictions", {{"restrictByGameEvent", true}, {"minTurnsSinceRestrictingGameEventOccured", 3}}}}}}})),
            (Problems{"Checked RestrictionsSettings.restrictions.the turn window's minimum is above its maximum",
                      "Checked RestrictionsSettings.restrictions.the turn window names no game event"}));

  // Seven steps, numbered from 0. Step 1 breaks two rules at once: -1 is negative, and the sum of
  // -1 is not above 0. Step 2 has no negative weight but sums to 0. Step 3 has weights 0 and 1,
  // which sum to 1, so it is valid and missing from the expected list: a single zero weight is
  // allowed. Step 5 also gives two problems, its stat alias and its base of 5 above 1.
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
  // The hero's blueprint needs a race and someone to grow up with.
  AddBlueprint("Heroine", json::array({{{"component", "RaceComponent"}, {"value", {{"raceId", "Human"}}}},
                                       {{"component", "RelationsGenerationSettings"},
                                        {"value", {{"relations", json::array({{{"characterId", "Friend"}, {"relationId", "Mother"}}})}}}}}),
               "Hero");
  EXPECT_TRUE(ProblemsOfBlueprint(json::array({{{"component", "CreaturesBuildersComponent"}, {"value", {{"heroId", "Heroine"}}}}})).empty());
  // "Hero" passes as a hero's blueprint, unlike "Friend" above, so the check goes on to its
  // contents and reports both gaps together, the starting character before the race.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "CreaturesBuildersComponent"}, {"value", {{"heroId", "Hero"}}}}})),
            (Problems{"Checked CreaturesBuildersComponent.heroId: the hero's blueprint 'Hero' names no starting character",
                      "Checked CreaturesBuildersComponent.heroId: the hero's blueprint 'Hero' has no race"}));
  // Adds an avatar set: a blueprint holding a gender value and the races it serves, the two things
  // a hero is matched against below.
  const auto avatars = [&](const std::string& id, int genders, const std::vector<std::string>& races) {
    AddBlueprint(id, json::array({{{"component", "GenderComponent"}, {"value", {{"gender", genders}}}},
                                  {{"component", "RacesComponent"}, {"value", {{"raceIds", races}}}}}));
  };
  avatars("HumanMen", 1, {"Human"});
  avatars("Elves", 3, {"Elf"});
  avatars("Humans", 3, {"Elf", "Human"});
  const auto avatarProblems = [](const std::string& hero, const std::vector<std::string>& ids) {
    Problems problems;
    ContentValidator::CheckHeroAvatars(hero, ids, "Creatures", problems);
    return problems;
  };
  // One set has to fit both race and gender. "HumanMen" has the race but its gender value 1 does
  // not cover a female hero; "Elves" has gender value 3 but the wrong race. Two half matches do
  // not add up to one. The unknown id "Ghost" adds no problem of its own here.
  EXPECT_EQ(avatarProblems("Heroine", {"HumanMen", "Elves", "Ghost"}), (Problems{"Creatures: no avatar set for the hero's race 'Human' and a female hero"}));
  // "Humans" lists "Elf" before "Human" and still fits, so any race in the set's list counts, not
  // just the first.
  EXPECT_TRUE(avatarProblems("Heroine", {"HumanMen", "Humans"}).empty());
  EXPECT_TRUE(avatarProblems("Hero", {}).empty()) << "a hero without a race is the rule above's";
  // Equal ages are a valid range: the second entry, 3 to 3, is not reported, while 9 to 3 is.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "TurnSettings"},
                                              {"value", {{"onTurnStartGameEffects", {{{"gameEffect", "E"}, {"minAge", 9}, {"maxAge", 3}},
                                                                                     {{"gameEffect", "E"}, {"minAge", 3}, {"maxAge", 3}}}}}}}})),
            (Problems{"Checked TurnSettings.onTurnStartGameEffects[0]: minAge above maxAge"}));
}

TEST_F(ContentValidatorTest, GameEventsKeepAnAlwaysAcceptableOutcomeAndTheirStrategiesEnoughCandidates) {
  using Problems = std::vector<std::string>;
  // An outcome that carries a hero restriction, so it does not count as always acceptable. An
  // empty JSON object serves as its unrestricted counterpart.
  const json refused = {{"hasRestrictions", true}, {"restrictions", {{"hasHeroRestriction", true}}}};
  const auto settings = [&](const json& fields) { return ProblemsOfBlueprint(json::array({{{"component", "GameEventSettings"}, {"value", fields}}})); };
  EXPECT_TRUE(settings({{"outcomes", json::array({refused, json::object()})}}).empty());
  EXPECT_TRUE(settings(json::object()).empty()) << "an event without outcomes is finished by the panel's button";
  // The three problems are independent: a negative weight, a negative occurrence limit, and a list
  // whose only outcome is restricted.
  EXPECT_EQ(settings({{"probabilityWeight", -1}, {"maxOccurrences", -2}, {"outcomes", json::array({refused})}}),
            (Problems{"Checked GameEventSettings.probabilityWeight -1 is below 0", "Checked GameEventSettings.maxOccurrences -2 is below 0",
                      "Checked GameEventSettings.no outcome is always acceptable (one without restrictions)"}));
  // These are the same outcomes that passed above for a shown event. Once the event is silent
  // their order matters, because the first outcome is taken without asking; an unrestricted second
  // one no longer helps.
  EXPECT_EQ(settings({{"isShowable", false}, {"outcomes", json::array({refused, json::object()})}}),
            (Problems{"Checked GameEventSettings.the first outcome of a silent event has restrictions, yet it is taken without a choice"}));
  // Outcome 0 offers one candidate where its strategy needs two. Outcome 2 also names one
  // candidate, yet only its weight of -1 is reported. None of the three has restrictions, so the
  // rule about an always acceptable outcome stays quiet.
  EXPECT_EQ(settings({{"outcomes", json::array({{{"type", 1}, {"outcomeStrategy", {{"kind", "ProbabilityOutcomeStrategy"}}}, {"strategyGameEventIds", {"A"}}},
                                                 {{"type", 1}}, {{"type", 1}, {"outcomeStrategy", {{"kind", "WeightRandomOutcomeStrategy"}, {"weights", {-1}}}},
                                                                 {"strategyGameEventIds", {"A"}}}})}}),
            (Problems{"Checked GameEventSettings.outcomes[0]: the strategy ProbabilityOutcomeStrategy needs 2 candidates, the outcome names 1",
                      "Checked GameEventSettings.outcomes[1]: a strategy outcome without a strategy",
                      "Checked GameEventSettings.outcomes[2]: a weight below 0: -1"}));
  EXPECT_EQ(settings({{"gameEffects", json::array({{{"kind", "SkillGameEffect"}, {"skillReward", 1}}})}}),
            (Problems{"Checked GameEventSettings.gameEffects[0] (SkillGameEffect): no skillId"}));
}

// A job pays its salary by invoking its vacancy's effects; a problem, a curse and a vacancy hand their
// record only to the events they launch.
TEST_F(ContentValidatorTest, SalariesSitOnVacanciesAndTheMechanicsNameTheirEvents) {
  using Problems = std::vector<std::string>;
  const json salary = json::array({{{"kind", "SalaryGameEffect"}, {"targetAlias", 1015}}});
  // The type alias 10039 is what makes this salary acceptable: the next case puts the same effects
  // in the same component without it, and they are rejected.
  EXPECT_TRUE(ProblemsOfBlueprint(json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10039}}}},
                                               {{"component", "GameEffectsComponent"}, {"value", {{"gameEffects", salary}}}}}))
                  .empty());
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "GameEffectsComponent"}, {"value", {{"gameEffects", salary}}}},
                                             {{"component", "GameEventSettings"}, {"value", {{"gameEffects", salary}}}}})),
            (Problems{"Checked GameEffectsComponent.gameEffects[0] (SalaryGameEffect): pays only from a vacancy's yearly effects, which a job invokes",
                      "Checked GameEventSettings.gameEffects[0] (SalaryGameEffect): pays only from a vacancy's yearly effects, which a job invokes"}));
  // A vacancy has to name all five of its events; two are given, so the other three are reported
  // one by one. Naming an id is enough at this point. Whether such an event exists is a question
  // for the catalog check below.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "ProblemSettings"}, {"value", {{"buffIds", {"Friend"}}, {"turnsTillExpired", -1}}}},
                                             {{"component", "VacancyEventsSettings"}, {"value", {{"promoteEventId", "Up"}, {"fireEventId", "Out"}}}}})),
            (Problems{"Checked ProblemSettings.onExpiredEventId: none", "Checked ProblemSettings.turnsTillExpired: below 0",
                      "Checked ProblemSettings.buffIds[0]: 'Friend' is no buff", "Checked VacancyEventsSettings.manualRetireEventId: none",
                      "Checked VacancyEventsSettings.ageRetireEventId: none", "Checked VacancyEventsSettings.noResourcesRetireEventId: none"}));

  const auto event = [](const json& effects, const std::string& next = {}) {
    auto settings = std::make_shared<GameEventSettings>();
    settings->ReadDesignerFields({{"gameEffects", effects}, {"outcomes", json::array({{{"directGameEventId", next}}})}}, "test.json");
    return settings;
  };
  const json expired = json::array({{{"kind", "ProblemExpiredGameEffect"}}});
  const json fired = json::array({{{"kind", "JobFireGameEffect"}, {"targetAlias", 1018}}});
  // Holding either of these effects is enough: "Expiry" has only the first, and the launch from
  // "Debts" raises no problem.
  const std::vector<std::string> ending = {"ProblemExpiredGameEffect", "ProblemResolvedGameEffect"};
  GameEventCatalogCheck catalog;
  catalog.AddEvent("Expiry", event(expired));
  catalog.AddEvent("Plain", event(json::array()));
  catalog.AddEvent("Fired", event(fired));
  // The problem reaches the event it launches, not the follow-up.
  catalog.AddEvent("LateExpiry", event(json::array(), "Followup"));
  // This event holds the right effect but is reached only through an outcome of "LateExpiry". That
  // yields two problems: one for "Fever", whose launched event lacks the effect, and one for
  // "Followup", where the effect has no record to act on.
  catalog.AddEvent("Followup", event(expired));
  catalog.AddEvent("Stray", event(fired));
  catalog.ExpectLaunch("Debts", "Expiry", ending);
  catalog.ExpectLaunch("Rumours", "Plain", ending);
  catalog.AddNamedId("Rumours resolving", "Plain");
  catalog.ExpectLaunch("Clerk", "Fired", {"JobFireGameEffect"});
  catalog.ExpectLaunch("Fever", "LateExpiry", ending);
  // "Gone" is never added, so only its absence is reported; there are no effects to examine for
  // the expected one.
  catalog.ExpectLaunch("Curse", "Gone", {"CurseRemoveGameEffect"});
  auto ids = std::make_shared<GameEventsIdsComponent>();
  // "Fired" is left out on purpose. It exists and holds the effect its launch expects, so the
  // missing catalog entry is the only problem "Clerk" gets.
  ids->ReadDesignerFields({{"ids", {"Expiry", "Plain", "LateExpiry", "Followup", "Stray"}}}, "test.json");
  catalog.AddCatalog("Manager", ids);
  std::vector<std::string> problems;
  // Check has to come last. The launches above were registered before the catalog listed their
  // events, so names can be resolved only once everything is in.
  catalog.Check(problems);
  EXPECT_EQ(problems, (Problems{"Rumours launches 'Plain', whose own effects hold no ProblemExpiredGameEffect or ProblemResolvedGameEffect",
                                "Clerk names 'Fired', which no event catalog lists",
                                "Fever launches 'LateExpiry', whose own effects hold no ProblemExpiredGameEffect or ProblemResolvedGameEffect",
                                "Curse names 'Gone', which is no game event",
                                "Followup gameEffects[0]: a ProblemExpiredGameEffect acts only in the event launched about its record, and nothing launches 'Followup' so",
                                "Stray gameEffects[0]: a JobFireGameEffect acts only in the event launched about its record, and nothing launches 'Stray' so"}));
}

TEST_F(ContentValidatorTest, TheCatalogNamesOnlyEventsAndSilentEventsNeverLeadToEachOtherForEver) {
  const auto event = [](const json& fields) {
    auto settings = std::make_shared<GameEventSettings>();
    settings->ReadDesignerFields(fields, "test.json");
    return settings;
  };
  // Builds a silent event with a single outcome leading straight to the given event, which is one
  // link of a chain that runs without the player.
  const auto silentTo = [&](const std::string& next) {
    return event({{"isShowable", false}, {"outcomes", json::array({{{"directGameEventId", next}}})}});
  };
  GameEventCatalogCheck catalog;
  catalog.AddEvent("A", silentTo("B"));
  catalog.AddEvent("B", silentTo("C"));
  catalog.AddEvent("C", silentTo("A"));
  catalog.AddEvent("D", silentTo("Shown"));
  // "D" and "Shown" also lead to each other, but "Shown" is not silent, so that loop stops for the
  // player and is not reported. Its second outcome leads to an event that was never added.
  catalog.AddEvent("Shown", event({{"outcomes", json::array({{{"directGameEventId", "D"}}, {{"directGameEventId", "Gone"}}})}}));
  auto ids = std::make_shared<GameEventsIdsComponent>();
  // "Missing" is listed but was never added. "Elsewhere" is offered at age 18 but is absent from
  // the list, while "Shown" at age 6 is in it and passes.
  ids->ReadDesignerFields({{"ids", {"A", "B", "C", "D", "Shown", "Missing"}},
                           {"ageEvents", json::array({{{"heroAge", 6}, {"gameEventId", "Shown"}}, {{"heroAge", 18}, {"gameEventId", "Elsewhere"}}})}},
                          "test.json");
  catalog.AddCatalog("Manager", ids);
  catalog.AddNamedId("School SchoolSettings.schoolYearEndEventId", "Shown");
  catalog.AddNamedId("Courses CoursesSettings.coursesGameEventsIds", "Course.Knitting");
  std::vector<std::string> problems;
  catalog.Check(problems);
  // The loop of three is reported once, starting from "A" and closing on it again, not once for
  // each member. It comes after the problems with outcomes, catalog entries, age events and named
  // ids.
  EXPECT_EQ(problems, (std::vector<std::string>{"Shown outcomes[1] leads to 'Gone', which is no game event",
                                                "Manager lists 'Missing', which is no game event",
                                                "Manager offers 'Elsewhere' at age 18, which its catalog lacks",
                                                "Courses CoursesSettings.coursesGameEventsIds names 'Course.Knitting', which is no game event",
                                                "silent events lead to one another for ever: A -> B -> C -> A"}));
}

}  // namespace
}  // namespace project::testing
