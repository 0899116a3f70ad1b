/*
 * Feeds small broken data sets to the content checks and compares the full list of findings,
 * wording and order included. File text goes through DataFilesCheck, which keeps its own findings;
 * blueprints, records, text keys, events and restriction packs go through checks that write into a
 * Problems vector the caller passes in. GameEventCatalogCheck and StatHolders work in two steps:
 * they are filled first and asked afterwards, since a finding depends on the other entries. Valid
 * entries stand beside the broken ones, so a rule that grows too strict fails here as well as one
 * that stops reporting.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/services/localization/LocalizationSource.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/outcomes/Probabilities.h"
#include "game/events/outcomes/OutcomeStrategy.h"
#include "game/events/validation/ContentValidator.h"
#include "game/events/validation/DataFilesCheck.h"
#include "game/events/validation/GameEventCatalogCheck.h"
#include "game/events/validation/StatHolders.h"
#include "game/events/restrictions/RestrictionsPack.h"
#include "tests/game/events/EventsWorld.h"
#include "tests/support/TempFolder.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Problems = std::vector<std::string>;

// The rules that keep broken data from reaching the player silently, each shown on a small broken set.
class DataRulesTest : public EventsWorld {
 protected:
  // The name goes in twice, once for the blueprint and once for the check; the second is the
  // prefix the findings expected below start with.
  Problems ProblemsOfBlueprint(const json& componentBuilders) {
    const auto blueprint = AddBlueprint("Checked", componentBuilders);
    Problems problems;
    ContentValidator::CheckBlueprint(*blueprint, "Checked", problems);
    return problems;
  }
  // T is the base type of the record, and the "kind" in the JSON picks the class, which the
  // findings repeat in parentheses after the "X".
  template <class T>
  Problems ProblemsOf(const json& record) {
    // A record that does not read becomes a finding of its own, so the comparison fails with a
    // readable text instead of dereferencing an empty result.
    const auto read = Record<T>(record);
    if (!read) return {"did not read"};
    Problems problems;
    ContentValidator::CheckRecord(*read, "X", problems);
    return problems;
  }
};

TEST_F(DataRulesTest, AFileIsReadAsTextFirstForKeysWrittenTwiceItsTextKeysAndWhereItFailsToParse) {
  struct Case {
    const char* text;
    Problems problems;
    bool parses;
  };
  const std::vector<Case> cases = {
      {R"({"a": 1, "b": {"c": 2, "c": 3}})", {"f.json:1: the key 'c' is written twice in one object; the later copy would win"}, true},
      {"{\n  \"a\": 1,\n  \"b\": [{\"a\": 1}, {\"a\": 2}],\n  \"a\": 2\n}", {"f.json:4: the key 'a' is written twice in one object; the later copy would win"}, true},
      // Braces, quotes and keys inside strings are text.
      {R"({"a": "x{\"a\": 1, \"a\": 2}", "b": "\\", "c": "}"})", {}, true},
      {R"({"a\u0062": 1, "ab": 2})", {"f.json:1: the key 'ab' is written twice in one object; the later copy would win"}, true},
      // One missing comma is one finding, at its line and column.
      {"{\n  \"a\": 1\n  \"b\": 2\n}", {"f.json:3:5: the file does not parse: syntax error while parsing object - unexpected string literal; expected '}'"}, false},
      {"{\"a\": [1, 2}", {"f.json:1:12: the file does not parse: syntax error while parsing array - unexpected '}'; expected ']'"}, false},
  };
  // Each case gets a new check, because the findings and the parse result belong to the object and
  // would mix between cases.
  for (const Case& c : cases) {
    DataFilesCheck check;
    // A repeated key is a finding, yet the text still counts as parsed; a false result is kept for
    // text that is no JSON.
    EXPECT_EQ(check.CheckText(c.text, "f.json"), c.parses) << c.text;
    EXPECT_EQ(check.Problems(), c.problems) << c.text;
    EXPECT_EQ(check.AllParsed(), c.parses) << c.text;
  }
  // Text keys are gathered from fields named "localizationKey"; the plain "key" with the value B
  // is left out. Each comes with file and line, which later lets a missing text be traced to its
  // place.
  DataFilesCheck keys;
  keys.CheckText("{\"name\": {\"localizationKey\": \"A.Name\", \"tempValue\": \"A\"},\n \"other\": {\"key\": \"B\", \"localizationKey\": \"A.Other\"}}", "g.json");
  // An ASSERT, since the lines below index into the list and must not run on a shorter one.
  ASSERT_EQ(keys.TextKeys().size(), 2u);
  EXPECT_EQ(keys.TextKeys()[0].key, "A.Name");
  EXPECT_EQ(keys.TextKeys()[0].where, "g.json:1");
  EXPECT_EQ(keys.TextKeys()[1].key, "A.Other");
  EXPECT_EQ(keys.TextKeys()[1].where, "g.json:2");

  // A folder: every file in path order, a broken one told once.
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "bundles");
  // Each stream is a temporary that closes at the end of its statement, so the file is fully
  // written before the check reads the folder.
  std::ofstream(folder.Path() / "bundles" / "broken.json") << "{\"assets\": {\"A\": 1 \"B\": 2}}";
  std::ofstream(folder.Path() / "good.json") << "{\"x\": {\"y\": 1, \"y\": 2}}";
  // Broken as JSON on purpose: the list expected below has no entry for it, so a file with another
  // extension is not read as data.
  std::ofstream(folder.Path() / "notes.txt") << "{ not json";
  const DataFilesCheck whole(folder.Path());
  EXPECT_FALSE(whole.AllParsed());
  // Paths are relative to the checked folder and use forward slashes. In broken.json the closing
  // quote of "B" is character 22, the place where the comma was still missing.
  EXPECT_EQ(whole.Problems(), (Problems{"bundles/broken.json:1:22: the file does not parse: syntax error while parsing object - unexpected string literal; expected '}'",
                                        "good.json:1: the key 'y' is written twice in one object; the later copy would win"}));
}

TEST_F(DataRulesTest, EveryTextKeyIsAmongTheEnglishTextsWhichListEachKeyOnce) {
  core::LocalizationSource english;
  // B is listed twice with different patterns, A once, and C not at all.
  english.ReadDesignerFields(json::parse(R"({"entries": [{"key": "A", "pattern": {"pattern": "a"}}, {"key": "B", "pattern": {"pattern": "b"}},
                                                         {"key": "B", "pattern": {"pattern": "b again"}}]})"),
                             "English.json");
  Problems problems;
  // A is used in two files, which is fine: using a text twice is no repeat, listing it twice is.
  // Findings about the list itself come before those about the places that use it.
  ContentValidator::CheckTextKeys({{"A", "f.json:1"}, {"C", "g.json:7"}, {"A", "g.json:9"}}, english, "English", problems);
  EXPECT_EQ(problems, (Problems{"English: the text key 'B' is listed twice; the later entry would win",
                                "g.json:7: the text key 'C' is missing from the English texts"}));
}

TEST_F(DataRulesTest, CatalogsListEachIdOnceAndEveryChanceRateAndWeightIsInItsRange) {
  // A finding names the index of the repeat and of the first copy: in A, B, A, B the entry at 2
  // points to 0 and the one at 3 to 1. Each component's list is compared within itself.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "GameEventsIdsComponent"}, {"value", {{"ids", {"A", "B", "A", "B"}}}}},
                                             {{"component", "ProblemSourcesIdsComponent"}, {"value", {{"ids", {"Money", "Money"}}}}}})),
            (Problems{"Checked GameEventsIdsComponent.ids[2]: 'A' is listed already at 0", "Checked GameEventsIdsComponent.ids[3]: 'B' is listed already at 1",
                      "Checked ProblemSourcesIdsComponent.ids[1]: 'Money' is listed already at 0"}));
  // The yearly roll of a problem source: a plain rate is a chance, a rate on a stat grows the chance.
  EXPECT_EQ(ProblemsOfBlueprint(json::array({{{"component", "ProblemSourceSettings"},
                                              {"value", {{"possibleProblems", {{{"problemId", "Loan"}, {"probabilityWeight", 1}}}},
                                                         {"maxNumberOfProblems", 1},
                                                         {"probabilities", {{"probabilities", {{{"rate", -0.2}},
                                                                                               {{"rate", 1.5}},
                                                                                               {{"rate", -0.01}, {"isStatBased", true}, {"statAlias", 20072}},
                                                                                               {{"rate", 0.3}, {"isStatBased", true}, {"statAlias", 20072}}}}}}}}}})),
            (Problems{"Checked ProblemSourceSettings: rate -0.200000 is not within 0 to 1", "Checked ProblemSourceSettings: rate 1.500000 is not within 0 to 1",
                      "Checked ProblemSourceSettings: rate -0.010000 is below 0"}));
  // One value above the range and one below it, so both ends are covered, and one broken field
  // does not stop the check of the next.
  EXPECT_EQ(ProblemsOf<OutcomeStrategy>({{"kind", "ProbabilityOutcomeStrategyOld"}, {"simpleProbability", 1.5}, {"luckProbability", -0.1}}),
            (Problems{"X (ProbabilityOutcomeStrategyOld): simpleProbability 1.500000 is not within 0 to 1",
                      "X (ProbabilityOutcomeStrategyOld): luckProbability -0.100000 is not within 0 to 1"}));
  // The 2 is written as a whole number but read as a fraction, hence 2.000000 in the text; the
  // bonus chance of 0.1 is in range and stays unmentioned.
  EXPECT_EQ(ProblemsOf<OutcomeStrategy>({{"kind", "InterviewResultOutcomeStrategy"}, {"baseSuccessChance", 2}, {"skillsSurplusBonusChance", 0.1}}),
            (Problems{"X (InterviewResultOutcomeStrategy): baseSuccessChance 2.000000 is not within 0 to 1"}));
  EXPECT_TRUE(ProblemsOf<OutcomeStrategy>({{"kind", "ProbabilityOutcomeStrategy"}, {"probabilities", {{"probabilities", {{{"rate", 0.5}}}}}}}).empty());
  // Two rules meet here. The weight -1 is reported by itself, and -1 + 0 = -1 leaves the sum not
  // above 0, so a draw by weight would have nothing to pick. The 0 of B alone is no finding.
  EXPECT_EQ(ProblemsOf<GameEffect>({{"kind", "ItemGameEffect"}, {"infos", {{{"itemId", "A"}, {"weight", -1}}, {{"itemId", "B"}, {"weight", 0}}}}}),
            (Problems{"X (ItemGameEffect): infos[0]: a negative weight -1", "X (ItemGameEffect): the weights of infos do not sum above 0"}));
}

// The choices of a shown event: a chase that loses the same money as the report plus health is no
// choice; a gain of light, darkness, karma or a story, something of another kind, or a condition on
// the better outcome makes it one.
TEST_F(DataRulesTest, AnOutcomeWorseOnEveryStatWithNothingInReturnIsReported) {
  // Builds the settings straight from JSON, so an event here has just the fields its line gives.
  const auto event = [](const json& fields) {
    auto settings = std::make_shared<GameEventSettings>();
    settings->ReadDesignerFields(fields, "test.json");
    return settings;
  };
  // The single empty outcome leaves nothing to compare, so these events give no findings
  // themselves and serve as targets for the choices further down.
  const auto effects = [&](const json& list) { return event({{"gameEffects", list}, {"outcomes", json::array({json::object()})}}); };
  const auto money = [](int value) { return json{{"kind", "StatGameEffect"}, {"statAlias", 20091}, {"intValue", value}}; };
  const auto health = [](float value) { return json{{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"floatValue", value}}; };
  const auto to = [](const std::string& next) { return json{{"directGameEventId", next}}; };
  // Outcomes name their next event by id, so every event has to be added before Check runs; the
  // order of adding does not matter for that.
  GameEventCatalogCheck catalog;
  catalog.AddEvent("Report", effects(json::array({money(-30)})));
  catalog.AddEvent("Chase", effects(json::array({money(-30), health(-2)})));
  // 20042 is the light stat, gained here in return for the same losses as Chase.
  catalog.AddEvent("Brave", effects(json::array({money(-30), health(-2), {{"kind", "StatGameEffect"}, {"statAlias", 20042}, {"floatValue", 2}, {"targetAlias", 10019}}})));
  // The last argument marks the event as telling a story. Its effects equal those of Chase, so
  // this flag alone keeps it from being reported.
  catalog.AddEvent("Told", effects(json::array({money(-30), health(-2)})), true);
  catalog.AddEvent("Trained", effects(json::array({money(-30), health(-2), {{"kind", "SkillGameEffect"}, {"skillId", "Running"}, {"skillReward", 1}}})));
  // Costs 60 money for certain and 4 health half the time. Any mix of this with Chase loses at
  // least 30 money and some health as well, so Gamble cannot match Report.
  catalog.AddEvent("Half", effects(json::array({money(-60), {{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"floatValue", -4}, {"probability", 0.5}}})));
  // Report at index 0 is the measure: of the four others, Chase is the one that loses more and
  // gives nothing back.
  catalog.AddEvent("Pickpocket", event({{"outcomes", json::array({to("Report"), to("Chase"), to("Brave"), to("Told"), to("Trained")})}}));
  // A strategy's candidates are averaged: half the time -60 money and -4 health is -30 and -2.
  catalog.AddEvent("Gamble", event({{"outcomes", json::array({to("Report"), {{"type", 1}, {"outcomeStrategy", {{"kind", "SimpleRandomOutcomeStrategy"}}},
                                                                            {"strategyGameEventIds", {"Chase", "Half"}}}})}}));
  // The better one needs money: the worse one is the way out.
  catalog.AddEvent("Shop", event({{"outcomes", json::array({to("Chase"), {{"directGameEventId", "Report"}, {"hasRestrictions", true},
                                                                          {"restrictions", {{"hasHeroRestriction", true}}}}})}}));
  // Equal outcomes are a separate finding from worse ones. The later outcome is reported against
  // the earlier, so a pair is told once.
  catalog.AddEvent("Same", event({{"outcomes", json::array({to("Chase"), to("Chase")})}}));
  catalog.AddEvent("Empty", event({{"outcomes", json::array({json::object(), json::object()})}}));
  // Chase against Report would be a finding in a shown event; with isShowable off the player makes
  // no choice, so the event is passed over.
  catalog.AddEvent("Silent", event({{"isShowable", false}, {"outcomes", json::array({to("Chase"), to("Report")})}}));
  Problems problems;
  catalog.Check(problems);
  // Findings come sorted by event id, not in the order of adding: Empty was added after Gamble,
  // Pickpocket and Same.
  EXPECT_EQ(problems, (Problems{"Empty outcomes[1] changes the same stats as outcomes[0] and tells no story: the choice is empty",
                                "Gamble outcomes[1] is worse than outcomes[0] on every stat and gains nothing in return",
                                "Pickpocket outcomes[1] is worse than outcomes[0] on every stat and gains nothing in return",
                                "Same outcomes[1] changes the same stats as outcomes[0] and tells no story: the choice is empty"}));
}

// A condition on a stat no entity of its kind holds reads a blank stat: the hero has karma, a character
// has none; a pet has what its blueprint gives it and the stats every creature gets.
TEST_F(DataRulesTest, AStatConditionTestsAStatItsEntitiesCanHold) {
  // The alias in TypeComponent decides which kind a blueprint counts for: 10004 is the Hero, 10003
  // an Npc and 10043 a Pet. A stat is accepted for a kind when a blueprint of that kind can hold
  // it.
  StatHolders holders;
  holders.AddBlueprint(AddBlueprint("Heroine", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}}}), "Person"));
  holders.AddBlueprint(AddBlueprint("Neighbour", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10003}}}}}), "Person"));
  // The dog names no ancestor, so it has no age, unlike the two made from Person.
  holders.AddBlueprint(AddBlueprint("Dog", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10043}}}},
                                                        {{"component", "FriendshipStat"}, {"value", {{"baseValue", 1}}}}})));
  // The conditions differ in nothing but the stat, so a finding can come from the stat alone.
  const auto on = [](int alias) { return json{{"type", 0}, {"prerequisite", {{"kind", "StatPrerequisite"}, {"targetStatAlias", alias}, {"restrictMin", true}}}}; };
  RestrictionsPack pack;
  // The same stat gets different answers by kind: karma (20037) is refused for the Npc target and
  // accepted for the hero, age (20013) is accepted for the Npc and refused for the pet. The index
  // in a finding is the position in that restriction's own list.
  pack.ReadDesignerFields({{"hasTarget", true}, {"targetRestriction", {{"typeAliasNew", 10003}, {"typedPrerequisites", {on(20013), on(20024), on(20037)}}}},
                           {"hasHeroRestriction", true}, {"heroRestriction", {{"typedPrerequisites", {on(20037), on(20042)}}}},
                           {"otherRestrictions", {{{"typeAliasNew", 10043}, {"typedPrerequisites", {on(20039), on(20013)}}}}}},
                          "test.json");
  Problems problems;
  holders.CheckPack(pack, "Event ", problems);
  EXPECT_EQ(problems, (Problems{"Event targetRestriction.typedPrerequisites[2]: no Npc can hold the stat KarmaStat",
                                "Event heroRestriction.typedPrerequisites[1]: no Hero can hold the stat LightStat",
                                "Event otherRestrictions[0].typedPrerequisites[1]: no Pet can hold the stat AgeStat"}));
  // A pack whose restrictions are off tests nothing.
  pack.hasTarget = pack.hasHeroRestriction = false;
  // The target and hero parts are switched off by flag while their conditions stay in the pack, so
  // the check has to look at the flags. The other restrictions have no flag here and are removed
  // instead.
  pack.otherRestrictions.clear();
  // The three findings from above are still in the vector and would fail the emptiness test.
  problems.clear();
  holders.CheckPack(pack, "Event ", problems);
  EXPECT_TRUE(problems.empty());
}

}  // namespace
}  // namespace project::testing
