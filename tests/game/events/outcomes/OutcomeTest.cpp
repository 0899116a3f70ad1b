/*
 * Exercises how an outcome chooses the next event, with random draws fixed in advance so that each
 * result can be worked out by hand. An outcome is read from JSON, either leading straight to one
 * event or handing a list of event ids to a strategy, and the tests compare the id it returns.
 * Chances are sums of terms built from the luck, health and skills set up for the hero, or from an
 * invoker's target. Draws are taken in the order they are scripted, and a script has to be
 * installed before the call that uses it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/foundation/registry/RestrictAlias.h"
#include "game/events/outcomes/InterviewResultOutcomeStrategy.h"
#include "game/events/outcomes/Outcome.h"
#include "game/events/outcomes/Probabilities.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "tests/game/events/gameevents/GameEventsWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {
namespace {

using nlohmann::json;
using testsupport::ScriptedRandomRange;

// The fixture holds a hero with known figures and three events, Win, Lose and Draw, so that every
// expected chance below is plain arithmetic.
class OutcomeTest : public GameEventsWorld {
 protected:
  // The blueprint goes in before the hero is made from it. Luck 3 and Cooking 4 feed the sums in
  // the tests, so changing either one shifts the expected draws.
  void SetUp() override {
    AddBlueprint("Hero", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}},
                                      {{"component", "LuckStat"}, {"value", {{"baseValue", 3}, {"currentValue", 3}}}}}),
                 "Person");
    hero = Made<Hero>("Hero");
    hero->AddSkillLevel("Cooking", 4);
    for (const char* id : {"Win", "Lose", "Draw"}) Event(id, {{"outcomes", json::array({Direct()})}});
    // Only these three ids are registered, which is why an outcome leading to Nowhere gives no
    // event.
    manager = MakeManager({"Win", "Lose", "Draw"});
  }

  // Goes through the same field reading as designer data, so fields left out of the JSON keep
  // their defaults.
  Outcome Read(const json& fields) {
    Outcome outcome;
    outcome.ReadDesignerFields(fields, "test.json");
    return outcome;
  }
  // Type 1 makes the outcome ask its strategy, which picks among the ids in the order given here.
  // The order matters, as weights are matched to ids by position.
  static json Strategy(const json& strategy, const std::vector<std::string>& ids) {
    return {{"type", 1}, {"outcomeStrategy", strategy}, {"strategyGameEventIds", ids}};
  }
  // Turns a missing event into the word "nothing", so that a case expecting no event can be
  // compared as a string like the others.
  std::string Next(const Outcome& outcome, const core::EntityPtr& invoker = nullptr) {
    const auto event = outcome.GetOutcomeEvent(invoker);
    return event ? event->Id() : "nothing";
  }
  // Installs a fresh generator on each call, so no draw left from an earlier script can leak into
  // the next check.
  void Script(std::initializer_list<float> draws) {
    auto scripted = std::make_shared<ScriptedRandomRange>();
    for (const float draw : draws) scripted->Float(draw);
    platform::EngineRandom::Set(scripted);
  }

  std::shared_ptr<Hero> hero;
};

TEST_F(OutcomeTest, EachStrategyPicksUnderForcedDraws) {
  const json probability = {{"kind", "ProbabilityOutcomeStrategy"},
                            {"probabilities", {{"probabilities", json::array({{{"rate", 0.25}}, {{"rate", 0.25}}})}}}};
  const json old = {{"kind", "ProbabilityOutcomeStrategyOld"}, {"simpleProbability", 0.1}, {"luckProbability", 0.1}, {"skillId", "Cooking"}, {"skillProbability", 0.05}};
  struct Case {
    json outcome;
    std::vector<float> draws;
    std::string expected;
  };
  // In the weighted rows the running totals are 1, 6 and 7. A draw of 1.5 is past the first and
  // falls within the second, Lose; 6.5 is past both and reaches the last, Draw. When all weights
  // are 0 no event comes out and no float is drawn.
  const std::vector<Case> cases = {
      {Direct("Lose"), {}, "Lose"},
      {Direct("Nowhere"), {}, "nothing"},
      {Strategy({{"kind", "SimpleRandomOutcomeStrategy"}}, {"Win", "Lose", "Draw"}), {}, "Win"},
      // [a, b, a] weighted [1, 5, 9]: a weighs 1 at both places, so the total is 7.
      {Strategy({{"kind", "WeightRandomOutcomeStrategy"}, {"weights", {1, 5, 9}}}, {"Draw", "Lose", "Draw"}), {1.5f}, "Lose"},
      {Strategy({{"kind", "WeightRandomOutcomeStrategy"}, {"weights", {1, 5, 9}}}, {"Draw", "Lose", "Draw"}), {6.5f}, "Draw"},
      {Strategy({{"kind", "WeightRandomOutcomeStrategy"}, {"weights", {0, 0}}}, {"Win", "Lose"}), {}, "nothing"},
      {Strategy(probability, {"Win", "Lose"}), {0.5f}, "Win"},
      {Strategy(probability, {"Win", "Lose"}), {0.51f}, "Lose"},
      // 0.1 + 0.1 x luck 3 + 0.05 x level 4 = 0.6.
      {Strategy(old, {"Win", "Lose"}), {0.59f}, "Win"},
      {Strategy(old, {"Win", "Lose"}), {0.61f}, "Lose"},
  };
  for (const Case& c : cases) {
    auto scripted = std::make_shared<ScriptedRandomRange>();
    for (const float draw : c.draws) scripted->Float(draw);
    // Integer draws return the lowest value allowed, so the simple random strategy takes the first
    // id, Win.
    scripted->Int(ScriptedRandomRange::Bound::Lowest);
    platform::EngineRandom::Set(scripted);
    EXPECT_EQ(Next(Read(c.outcome)), c.expected) << c.outcome.dump();
    // Also checks that exactly the scripted number of floats was asked for, so a direct outcome or
    // an all-zero weight list must not draw one.
    EXPECT_TRUE(scripted->floatCalls.size() == c.draws.size()) << c.outcome.dump();
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list. Passing also means that neither the unknown id nor the zero weights count as
  // errors.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // Fewer weights than candidates: the first candidate, with the error.
  EXPECT_EQ(Next(Read(Strategy({{"kind", "WeightRandomOutcomeStrategy"}, {"weights", {1, 5}}}, {"Lose", "Win", "Draw"}))), "Lose");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Переданная коллекция событий больше, чем коллекция весов. Так нельзя. Выбираем первое событие."});
}

// The surplus is summed over all required skills, and a shortfall in one cancels an excess in
// another: (4 - 3) + (1 - 2) = 0.
TEST_F(OutcomeTest, AnInterviewWeighsLuckAndTheSkillSurplusOverTheVacancysRequirements) {
  hero->AddSkillLevel("Carpentry", 1);
  AddBlueprint("Vacancy", json::array({{{"component", "SkillsProfileComponent"},
                                        {"value", {{"skillInfos", json::array({{{"skillId", "Cooking"}, {"skillLevel", 3}},
                                                                               {{"skillId", "Carpentry"}, {"skillLevel", 2}}})}}}}}));
  const auto vacancy = game->CreateEntity("Vacancy");
  const Outcome interview = Read(Strategy({{"kind", "InterviewResultOutcomeStrategy"}, {"baseSuccessChance", 0.2}, {"luckSuccessChance", 0.1},
                                           {"skillsSurplusBonusChance", 0.1}},
                                          {"Win", "Lose"}));
  // Levels 4 and 1 over 3 and 2: a surplus of 0, so 0.2 + 0.3 + 0.
  Script({0.5f});
  // The draw equals the chance of 0.5, which is still a success.
  EXPECT_EQ(Next(interview, vacancy), "Win");
  // Cooking rises to 5, so the surplus becomes 2 - 1 = 1 and the chance 0.2 + 0.3 + 0.1 = 0.6. The
  // next two draws lie just below and just above it.
  hero->AddSkillLevel("Cooking", 1);
  Script({0.59f});
  EXPECT_EQ(Next(interview, vacancy), "Win") << "a surplus of +1 adds 0.1";
  Script({0.61f});
  EXPECT_EQ(Next(interview, vacancy), "Lose");
  Script({0.51f});
  // An invoker without a skills profile leaves 0.2 + 0.3 = 0.5. The draw of 0.51 would have won
  // had the surplus of 1 still counted.
  EXPECT_EQ(Next(interview, game->CreateEntity("Plain")), "Lose") << "no requirements: no skills part";
}

TEST_F(OutcomeTest, ProbabilityTermsReadStatsAndSkillsOfTheHeroOrTheTarget) {
  const auto anna = Made<Npc>("Friend");
  anna->AddSkillLevel("Cooking", 2);
  AddBlueprint("Invoker", json::array());
  const auto invoker = game->CreateEntity("Invoker");
  // The term finds Anna through this reference. Her Cooking is 2 where the hero's is 4, so 0.2
  // instead of 0.4 shows whose skill was read.
  core::EntityReferenceUtility::AddRef(*invoker, anna->GetEntity(), core::TypeAlias::Target);
  struct Case {
    json term;
    core::EntityPtr invoker;
    float expected;
    bool error;
  };
  // A term without a target alias reads the hero: luck gives 0.1 x 3 and health 0.01 x 80. If a
  // target is named but cannot be found, even a plain rate is lost and the term gives 0 with an
  // error, whether the invoker is null or merely lacks the reference.
  const std::vector<Case> cases = {
      {{{"rate", 0.3}}, nullptr, 0.3f, false},
      {{{"rate", 0.1}, {"isStatBased", true}, {"statAlias", 20072}}, nullptr, 0.3f, false},
      {{{"rate", 0.01}, {"isStatBased", true}, {"statAlias", 20024}}, nullptr, 0.8f, false},
      {{{"rate", 0.01}, {"isStatBased", true}, {"statAlias", 20024}, {"statTargetValue", 2}}, nullptr, 1.0f, false},
      {{{"rate", 0.1}, {"isSkillBased", true}, {"skillId", "Cooking"}}, nullptr, 0.4f, false},
      {{{"rate", 0.1}, {"isSkillBased", true}, {"skillId", "Cooking"}, {"targetAlias", 1015}}, invoker, 0.2f, false},
      // A term with both flags reads the stat.
      {{{"rate", 0.1}, {"isStatBased", true}, {"statAlias", 20072}, {"isSkillBased", true}, {"skillId", "Cooking"}}, nullptr, 0.3f, false},
      {{{"rate", 0.1}, {"targetAlias", 1015}}, nullptr, 0.0f, true},
      {{{"rate", 0.1}, {"targetAlias", 1015}}, game->CreateEntity("Invoker"), 0.0f, true},
      {{{"rate", 0.1}, {"isStatBased", true}, {"statAlias", 10004}}, nullptr, 0.0f, true},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one case's errors out of the next comparison.
    platform::LogCapture errors;
    Probability term;
    term.ReadDesignerFields(c.term, "test.json");
    // Compared with a tolerance because products such as 0.1 x 3 are not exact in floating point.
    EXPECT_NEAR(term.CalculateProbability(c.invoker), c.expected, 1e-5f) << c.term.dump();
    EXPECT_EQ(errors.Errors(), c.error ? std::vector<std::string>{"Something went wrong"} : std::vector<std::string>{}) << c.term.dump();
  }

  // The roll sums its terms: 0.3 + 0.3 succeeds up to a draw of 0.6; nothing sums to 0.
  Probabilities chance;
  chance.ReadDesignerFields({{"probabilities", json::array({{{"rate", 0.3}}, {{"rate", 0.1}, {"isStatBased", true}, {"statAlias", 20072}}})}},
                            "test.json");
  Script({0.6f, 0.61f});
  EXPECT_TRUE(chance.RollProbability(nullptr));
  EXPECT_FALSE(chance.RollProbability(nullptr));
  // A chance of 0 still draws, and since the limit is inclusive, a draw of exactly 0 succeeds.
  Script({0.0f, 0.01f});
  EXPECT_TRUE(Probabilities().RollProbability(nullptr));
  EXPECT_FALSE(Probabilities().RollProbability(nullptr));
}

// The choice list designers pick a term's stat from: the float stats, then the int stats; a term
// reading anything else is reported by the data check.
TEST_F(OutcomeTest, ATermsStatIsOneOfTheFloatOrIntStats) {
  const auto aliases = Probability::GetAliases();
  const auto floats = core::RestrictAlias::FloatStatAliases();
  const auto ints = core::RestrictAlias::IntStatAliases();
  // Stops the test when the sizes differ, because the std::equal calls below would otherwise read
  // past the end of the shorter list.
  ASSERT_EQ(aliases.size(), floats.size() + ints.size());
  EXPECT_TRUE(std::equal(floats.begin(), floats.end(), aliases.begin()));
  EXPECT_TRUE(std::equal(ints.begin(), ints.end(), aliases.begin() + static_cast<std::ptrdiff_t>(floats.size())));
  for (const core::TypeAlias stat : {core::TypeAlias::HealthStat, core::TypeAlias::LuckStat, core::TypeAlias::MoneyStat})
    EXPECT_NE(std::find(aliases.begin(), aliases.end(), stat), aliases.end()) << static_cast<int>(stat);

  // The last alias is in neither list and must give exactly one problem, while luck and health
  // give none.
  for (const auto& [statAlias, wrong] : std::vector<std::pair<int, bool>>{{20072, false}, {20024, false}, {10004, true}}) {
    Probability term;
    term.ReadDesignerFields({{"isStatBased", true}, {"statAlias", statAlias}}, "test.json");
    std::vector<std::string> problems;
    term.CheckData(problems);
    EXPECT_EQ(problems.size(), wrong ? 1u : 0u) << statAlias;
  }
}

// A name given by the designer wins over the event's id, and a strategy outcome is named after its
// first candidate, here Draw. A type that is neither direct nor strategy gets a fallback name and
// no event, with a single error logged between the two calls.
TEST_F(OutcomeTest, NamesAndConditions) {
  EXPECT_EQ(Read(Direct("Lose")).Name(), "Lose") << "named after the event it leads to";
  EXPECT_EQ(Read(Strategy({{"kind", "SimpleRandomOutcomeStrategy"}}, {"Draw", "Win"})).Name(), "Draw");
  EXPECT_EQ(Read({{"hasName", true}, {"nameLT", {{"localizationKey", "Outcome.Run"}}}, {"directGameEventId", "Lose"}}).Name(), "Outcome.Run");
  EXPECT_EQ(Read({{"type", 7}}).Name(), "Do something");
  EXPECT_EQ(Read({{"type", 7}}).GetOutcomeEvent(nullptr), nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong."});

  // The hero's health is 80, so a minimum of 80 passes and 81 fails; an outcome without
  // restrictions is acceptable.
  EXPECT_TRUE(Read(Direct()).IsAcceptable(nullptr, false));
  EXPECT_TRUE(Read(HealthAtLeast(80)).IsAcceptable(nullptr, false));
  EXPECT_FALSE(Read(HealthAtLeast(81)).IsAcceptable(nullptr, false));
}

}  // namespace
}  // namespace project::testing
