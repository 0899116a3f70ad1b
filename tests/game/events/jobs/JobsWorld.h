/*
 * Provides the shared fixture for the job tests: a small catalog of blueprints, a session, a turns
 * manager, a recording event queue and scripted random numbers. The constructor registers the
 * blueprints and installs the static lookups, a test may then add or replace blueprints, and
 * StartGame builds the controllers from them. After that, tests reach vacancies and jobs through
 * the lookup helpers and script the draws before the call that consumes them. The destructor takes
 * the lookups out again, since one of them refers back to the fixture.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/game/events/EventsWorld.h"
#include "tests/game/life/turns/FakeEventsQueue.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {

// A game with a jobs catalog in the designers' form, a hero of 20 with 10 action points, 100 money and
// luck 3,
// characters of 30, job age 16 to 65, a turns manager and a fake event queue. One company runs a
// kitchen career (Dishwasher, Cook, Chef) and an office one (Clerk, Manager); the dishwasher and the
// clerk are simple vacancies. Each vacancy pays its salary to its worker; its interview ("Hired" on
// success, else "Rejected") has a base chance of 0.5 and 0.1 per point of luck and of skill surplus.
class JobsWorld : public EventsWorld {
 protected:
  JobsWorld() {
    AddBlueprint("Hero", nlohmann::json::array({
                             {{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}},
                             {{"component", "AgeStat"}, {"value", {{"baseValue", 20}, {"clampMin", true}, {"min", 0}}}},
                             Stat("HealthStat", 80, 100),
                             {{"component", "ActionPointsStat"}, {"value", {{"baseValue", 10}, {"clampMin", true}, {"min", 0}, {"max", 10}}}},
                             {{"component", "MoneyStat"}, {"value", {{"baseValue", 100}, {"clampMin", true}, {"min", 0}}}},
                             {{"component", "LuckStat"}, {"value", {{"baseValue", 3}, {"currentValue", 3}}}},
                         }));
    AddBlueprint("Worker", nlohmann::json::array({
                               {{"component", "TypeComponent"}, {"value", {{"alias", 10003}}}},
                               {{"component", "AgeStat"}, {"value", {{"baseValue", 30}, {"clampMin", true}, {"min", 0}}}},
                               Stat("HealthStat", 80, 100),
                           }));
    AddBlueprint("Session", nlohmann::json::array({
                                {{"component", "TypeComponent"}, {"value", {{"alias", 3013}}}},
                                {{"component", "GameplaySettings"}, {"value", {{"jobMinAge", 16}, {"jobMaxAge", 65}}}},
                            }));
    AddBlueprint("Acme", nlohmann::json::array({
                             {{"component", "TypeComponent"}, {"value", {{"alias", 10037}}}},
                             {{"component", "CareersIdsComponent"}, {"value", {{"ids", {"Kitchen", "Office"}}}}},
                         }));
    AddBlueprint("Kitchen", nlohmann::json::array({
                                {{"component", "TypeComponent"}, {"value", {{"alias", 10038}}}},
                                {{"component", "VacanciesIdsComponent"}, {"value", {{"ids", {"Dishwasher", "Cook", "Chef"}}}}},
                            }));
    AddBlueprint("Office", nlohmann::json::array({
                               {{"component", "TypeComponent"}, {"value", {{"alias", 10038}}}},
                               {{"component", "VacanciesIdsComponent"}, {"value", {{"ids", {"Clerk", "Manager"}}}}},
                           }));
    // The numbers of the kitchen ladder fit together: 2 years as dishwasher give the total tenure
    // of 2 the cook asks, and 3 more as cook give the 5 the chef asks. The skills do not come by
    // themselves, so a test that wants a promotion has to add Cooking.
    AddVacancy("Dishwasher", true, {{"salary", 100}, {"TenureOnThisJobToPromote", 2}}, 3, 10);
    AddVacancy("Cook", false, {{"salary", 300}, {"RequiredTenure", 2}, {"TenureOnThisJobToPromote", 3}}, 4, 0,
               {{{"skillId", "Cooking"}, {"skillLevel", 1}}});
    AddVacancy("Chef", false, {{"salary", 1000}, {"RequiredTenure", 5}, {"TenureOnThisJobToPromote", 1}}, 5, 0,
               {{{"skillId", "Cooking"}, {"skillLevel", 3}}});
    // The clerk's post can be held by two workers at once, which lets tests hire again without
    // first emptying it.
    AddVacancy("Clerk", true, {{"salary", 200}, {"maxNumberOfJobsSimultaneously", 2}}, 2, 0);
    AddVacancy("Manager", false, {{"salary", 800}, {"RequiredTenure", 4}}, 6, 20);
    SetOffer(2, 3, 1, 1);
    // The source reads the member at each call, so it can be set here although the session is
    // still null until StartGame. It captures this, and must therefore be removed before the
    // fixture is gone.
    core::RunningSession::SetControllerSource([this] { return session; });
    GameEventsQueueLookup::Install(queue);
  }
  // Clears the static lookups, which would otherwise keep the fake queue installed and leave the
  // session source with a dangling pointer for the next test.
  ~JobsWorld() override {
    GameEventsQueueLookup::Clear();
    core::RunningSession::SetControllerSource(nullptr);
  }

  // The interview every vacancy of this world holds unless a test gives another.
  static nlohmann::json Interview() {
    // The order of the event ids matters: the first is launched on success, the second on failure.
    // The JSON is returned by value, so a test can take it, add restrictions and hand it to
    // AddVacancy without touching the other vacancies.
    return {{"type", 1},
            {"outcomeStrategy",
             {{"kind", "InterviewResultOutcomeStrategy"}, {"baseSuccessChance", 0.5}, {"luckSuccessChance", 0.1}, {"skillsSurplusBonusChance", 0.1}}},
            {"strategyGameEventIds", {"Hired", "Rejected"}}};
  }

  // A vacancy of the kitchen or the office with its settings, yearly costs, required skills and a
  // salary effect aimed at the worker.
  void AddVacancy(const std::string& id, bool isSimple, const nlohmann::json& settings, int apCost, int moneyCost,
                  const nlohmann::json& skills = nlohmann::json::array(), const nlohmann::json& interview = Interview()) {
    AddBlueprint(id, nlohmann::json::array({
                         {{"component", "TypeComponent"}, {"value", {{"alias", 10039}}}},
                         {{"component", "NameComponent"}, {"value", {{"localizableText", {{"localizationKey", id}}}}}},
                         {{"component", "VacancySettings"}, {"value", settings}},
                         {{"component", "VacancyEventsSettings"},
                          {"value", {{"isSimple", isSimple}, {"heroInterviewOutcome", interview}, {"promoteEventId", "Promote"}, {"fireEventId", "Fire"},
                                     {"manualRetireEventId", "Quit"}, {"ageRetireEventId", "Pension"},
                                     {"noResourcesRetireEventId", "Broke"}}}},
                         {{"component", "ActionPointsStat"}, {"value", {{"baseValue", apCost}}}},
                         {{"component", "MoneyStat"}, {"value", {{"baseValue", moneyCost}}}},
                         {{"component", "SkillsProfileComponent"}, {"value", {{"skillInfos", skills}}}},
                         {{"component", "GameEffectsComponent"},
                          {"value", {{"gameEffects", {{{"kind", "SalaryGameEffect"}, {"targetAlias", 1015}}}}}}},
                     }));
  }

  // Registers the blueprint of the jobs manager with the limits of the yearly offer. The maximum
  // itself can be drawn: with 2 to 3 vacancies a draw of 3 is valid. A test that wants other
  // limits has to call this before StartGame.
  void SetOffer(int minAll, int maxAll, int minSimple, int maxSimple) {
    AddBlueprint("Jobs", nlohmann::json::array({
                             {{"component", "TypeComponent"}, {"value", {{"alias", 10036}}}},
                             {{"component", "CompaniesIdsComponent"}, {"value", {{"ids", {"Acme"}}}}},
                             {{"component", "JobManagerSettings"},
                              {"value", {{"minVacanciesPerTurn", minAll}, {"maxVacanciesPerTurn", maxAll},
                                         {"minSimpleVacanciesPerTurn", minSimple}, {"maxSimpleVacanciesPerTurn", maxSimple}}}},
                         }));
  }

  // The session, the turns manager and the catalog, as a new game makes them.
  std::shared_ptr<JobsManager> StartGame() {
    session = core::ECF::CreateWithEntityBuilder<core::SessionController>("Session", game);
    turns = core::ECF::CreateWithNewEntity<TurnsManager>(game);
    turns->Initialize();
    const auto manager = std::dynamic_pointer_cast<JobsManager>(core::ECF::CreateWithEntityBuilder("Jobs", game));
    manager->Initialize();
    return manager;
  }

  // Throws for an unknown id instead of returning null, since tests call straight through the
  // result; the message then names the vacancy that is not listed by any career.
  static std::shared_ptr<Vacancy> Find(const JobsManager& manager, const std::string& id) {
    for (const auto& vacancy : manager.AllVacancies())
      if (vacancy->Id() == id) return vacancy;
    throw std::logic_error("no vacancy " + id);
  }

  // A character stores its job as an entity; this turns it into the Job controller, and gives null
  // for a character without work, so tests can compare with nullptr.
  static std::shared_ptr<Job> CurrentJob(const Character& character) {
    const core::EntityPtr job = character.CurrentJob();
    return job ? core::EntityBindingsUtility::MainController<Job>(*job) : nullptr;
  }

  // Installs scripted draws for the rest of the test.
  testsupport::ScriptedRandomRange& Draws() {
    // The same script object is returned each time, so draws still waiting from an earlier call
    // are consumed before the ones added now. A leftover draw would shift the meaning of the next
    // test step; Exhausted shows whether any are left.
    platform::EngineRandom::Set(scripted);
    return *scripted;
  }

  std::shared_ptr<core::SessionController> session;
  std::shared_ptr<TurnsManager> turns;
  // Shared with the static lookup, so a test can inspect the very object that the game code
  // launches events into.
  std::shared_ptr<FakeEventsQueue> queue = std::make_shared<FakeEventsQueue>();
  std::shared_ptr<testsupport::ScriptedRandomRange> scripted = std::make_shared<testsupport::ScriptedRandomRange>();
};

}  // namespace project::testing
