#include <gtest/gtest.h>

#include "framework/entities/core/EntityBuilder.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/restrictions/Restriction.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/validation/ContentValidator.h"
#include "game/events/validation/GameEventCatalogCheck.h"
#include "game/life/creatures/TenureComponent.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Problems = std::vector<std::string>;

class JobsDataRulesTest : public JobsWorld {
 protected:
  Problems ProblemsOf(const json& effect) {
    const auto read = Record<GameEffect>(effect);
    if (!read) return {"did not read"};
    Problems problems;
    ContentValidator::CheckRecord(*read, "X", problems);
    return problems;
  }
};

// Pay goes to the job's worker (Target of the job); the endings and the promotion act on the job the
// hero's event carries, so they are aimed at the event (Invoker).
TEST_F(JobsDataRulesTest, TheValidatorHoldsTheJobKindsToTheirTargets) {
  EXPECT_EQ(ProblemsOf({{"kind", "SalaryGameEffect"}}), (Problems{"X (SalaryGameEffect): aimed at Hero, not at the job's worker (Target)"}));
  EXPECT_EQ(ProblemsOf({{"kind", "SalarySkillBonusGameEffect"}, {"targetAlias", 1018}}),
            (Problems{"X (SalarySkillBonusGameEffect): aimed at Invoker, not at the job's worker (Target)"}));
  for (const char* kind : {"JobFireGameEffect", "JobRetireGameEffect", "JobPromoteGameEffect"}) {
    EXPECT_EQ(ProblemsOf({{"kind", kind}, {"targetAlias", 1015}}),
              (Problems{"X (" + std::string(kind) + "): aimed at Target, not at the event that carries the job (Invoker)"}));
    EXPECT_TRUE(ProblemsOf({{"kind", kind}, {"targetAlias", 1018}}).empty()) << kind;
  }
  EXPECT_TRUE(ProblemsOf({{"kind", "SalaryGameEffect"}, {"targetAlias", 1015}}).empty());
  EXPECT_TRUE(ProblemsOf({{"kind", "JobGameEffect"}}).empty());

  const auto blueprint = AddBlueprint("Offer", json::array({{{"component", "JobManagerSettings"},
                                                             {"value", {{"minVacanciesPerTurn", 3}, {"maxVacanciesPerTurn", 2},
                                                                        {"minSimpleVacanciesPerTurn", -1}, {"maxSimpleVacanciesPerTurn", 1}}}}}));
  Problems problems;
  ContentValidator::CheckBlueprint(*blueprint, "Offer", problems);
  EXPECT_EQ(problems, (Problems{"Offer JobManagerSettings: minVacanciesPerTurn 3 above maxVacanciesPerTurn 2",
                                "Offer JobManagerSettings: minSimpleVacanciesPerTurn -1 below 0"}));

  // Each level of the catalog names blueprints of the level below.
  const auto ladder = AddBlueprint("Ladder", json::array({{{"component", "VacanciesIdsComponent"}, {"value", {{"ids", {"Cook", "Kitchen", "Nowhere"}}}}}}));
  problems.clear();
  ContentValidator::CheckBlueprint(*ladder, "Ladder", problems);
  EXPECT_EQ(problems, (Problems{"Ladder VacanciesIdsComponent.ids[1]: 'Kitchen' is no vacancy",
                                "Ladder VacanciesIdsComponent.ids[2]: no blueprint 'Nowhere'"}));
  problems.clear();
  ContentValidator::CheckBlueprint(*blueprints.at("Jobs"), "Jobs", problems);
  ContentValidator::CheckBlueprint(*blueprints.at("Acme"), "Acme", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// A vacancy's interview keeps the rules of any outcome, and every event the vacancy launches must exist.
TEST_F(JobsDataRulesTest, AVacancyLaunchesOnlyEventsOfTheCatalog) {
  AddVacancy("Temp", true, {{"salary", 10}}, 1, 0, json::array(),
             {{"type", 1}, {"outcomeStrategy", {{"kind", "InterviewResultOutcomeStrategy"}}}, {"strategyGameEventIds", {"Hired"}}});
  Problems problems;
  ContentValidator::CheckBlueprint(*blueprints.at("Temp"), "Temp", problems);
  EXPECT_EQ(problems, (Problems{"Temp VacancyEventsSettings.heroInterviewOutcome: the strategy InterviewResultOutcomeStrategy needs 2 "
                                "candidates, the outcome names 1"}));

  GameEventCatalogCheck catalog;
  // Each event launched about the job carries the effect that acts on it.
  const std::pair<const char*, const char*> events[] = {{"Hired", nullptr},
                                                        {"Promote", "JobPromoteGameEffect"},
                                                        {"Fire", "JobFireGameEffect"},
                                                        {"Quit", "JobRetireGameEffect"},
                                                        {"Pension", "JobRetireGameEffect"}};
  for (const auto& [id, kind] : events) {
    auto settings = std::make_shared<GameEventSettings>();
    if (kind) settings->ReadDesignerFields({{"gameEffects", json::array({{{"kind", kind}, {"targetAlias", 1018}}})}}, "test.json");
    catalog.AddEvent(id, settings);
  }
  ContentValidator::AddToCatalog(*blueprints.at("Cook"), "Cook", catalog);
  problems.clear();
  catalog.Check(problems);
  EXPECT_EQ(problems, (Problems{"Cook VacancyEventsSettings.heroInterviewOutcome names 'Rejected', which is no game event",
                                "Cook VacancyEventsSettings.noResourcesRetireEventId names 'Broke', which is no game event"}));
}

// Each kind against a character that passes and one that fails, in both modes and inverted, as the
// restrictions use them: a Show prerequisite counts in both modes, a Block one only in full mode.
TEST_F(JobsDataRulesTest, TheJobPrerequisitesInBothModesAndInverted) {
  const auto manager = StartGame();
  const auto employed = Made<Npc>("Worker");
  const auto jobless = Made<Npc>("Worker");
  employed->AddSkillLevel("Cooking", 1);
  employed->GetEntity()->Get<TenureComponent>()->tenure = 2;
  Draws().Float(0);
  Find(*manager, "Cook")->TryGetJob(*employed, false);
  // At the top of its ladder the chef can no longer be promoted, whatever its skills.
  const auto chef = Made<Npc>("Worker");
  Draws().Float(0);
  Find(*manager, "Chef")->TryGetJob(*chef, true);

  struct Case {
    const char* kind;
    std::shared_ptr<Npc> yes, no;
  };
  const Case cases[] = {{"JobPrerequisite", employed, jobless}, {"JobPromotablePrerequisite", employed, chef}, {"JobPromotablePrerequisite", employed, jobless}};
  for (const Case& c : cases) {
    for (const int type : {0, 1}) {
      for (const bool isNot : {false, true}) {
        const auto restriction = Record<Restriction>(
            {{"kind", "TargetRestriction"},
             {"typedPrerequisites", json::array({{{"isNot", isNot}, {"type", type}, {"prerequisite", {{"kind", c.kind}}}}})}});
        ASSERT_NE(restriction, nullptr) << c.kind;
        const std::string what = std::string(c.kind) + " type " + std::to_string(type) + (isNot ? " not" : "");
        EXPECT_EQ(restriction->IsAcceptable(*c.yes->GetEntity(), false), !isNot) << what;
        EXPECT_EQ(restriction->IsAcceptable(*c.no->GetEntity(), false), isNot) << what;
        EXPECT_EQ(restriction->IsAcceptable(*c.yes->GetEntity(), true), type == 1 || !isNot) << what;
        EXPECT_EQ(restriction->IsAcceptable(*c.no->GetEntity(), true), type == 1 || isNot) << what;
      }
    }
  }
  // Something that is no character has no job.
  const auto job = Record<Restriction>({{"kind", "TargetRestriction"}, {"typedPrerequisites", json::array({{{"prerequisite", {{"kind", "JobPrerequisite"}}}}})}});
  EXPECT_FALSE(job->IsAcceptable(*employed->CurrentJob(), false));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
