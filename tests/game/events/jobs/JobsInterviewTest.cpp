/*
 * Checks the hero's interview for a vacancy: one random draw is held against a chance made of luck
 * and skills, and the outcome shows in the return value, a queued game event and an analytics
 * record. The fixture adds two events to the jobs catalog and starts the game with an event
 * catalog, while a fake queue catches the launches. Tests script the draw, launch the interview
 * and then compare these traces. Blueprints have to be changed before the game starts, because the
 * manager builds its vacancies from them.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/LuckStat.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/events/jobs/JobsWorld.h"

namespace project::testing {
namespace {

// The jobs world with the interview's two events in the game-event catalog; what the interview
// queues still goes to the fake queue.
class JobsInterviewTest : public JobsWorld {
 protected:
  JobsInterviewTest() {
    for (const char* id : {"Hired", "Rejected"})
      AddBlueprint(id, nlohmann::json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                                              {{"component", "GameEventSettings"}, {"value", nlohmann::json::object()}}}));
    AddBlueprint("GameEventsManager", nlohmann::json::array({
                                          {{"component", "TypeComponent"}, {"value", {{"alias", 10020}}}},
                                          {{"component", "GameEventsIdsComponent"}, {"value", {{"ids", {"Hired", "Rejected"}}}}},
                                      }));
    platform::Analytics::Use(analytics);
  }
  // The sink is set through a static call and outlives the fixture unless it is taken out, so a
  // later test would still record into it.
  ~JobsInterviewTest() override { platform::Analytics::Use(nullptr); }

  std::shared_ptr<JobsManager> StartGameWithEvents() {
    const auto manager = StartGame();
    core::ECF::CreateWithEntityBuilder<GameEventsManager>("GameEventsManager", game)->Initialize();
    // StartGameWithEvents sets the fake queue again after the manager's Initialize, so that it is
    // the last one installed and launches are recorded in it.
    GameEventsQueueLookup::Install(queue);
    return manager;
  }

  std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
};

TEST_F(JobsInterviewTest, TheChanceGrowsWithLuckAndTheSkillSurplusAndTheEventIsAboutTheVacancy) {
  const auto manager = StartGameWithEvents();
  const auto hero = Made<Hero>("Hero");
  // Base 0.5, 0.1 a point of luck and of surplus; the dishwasher asks no skill, the cook Cooking 1,
  // the chef Cooking 3. A draw at most the chance succeeds.
  struct Case {
    const char* vacancy;
    int luck;
    int cooking;
    float draw;
    bool hired;
  };
  // The dishwasher at luck 3 has 0.5 + 0.3 = 0.8, so 0.79 succeeds and 0.81 fails, even at Cooking
  // 9: a skill the vacancy does not ask gives no surplus. A shortfall counts against the hero: the
  // chef at Cooking 0 loses 0.3, which leaves 0.2 at luck 0. The cook at Cooking 3 has a surplus
  // of 2 and reaches 1.0.
  const std::vector<Case> cases = {
      {"Dishwasher", 3, 0, 0.79f, true},  {"Dishwasher", 3, 0, 0.81f, false}, {"Dishwasher", 3, 9, 0.81f, false},
      {"Dishwasher", 0, 0, 0.49f, true},  {"Dishwasher", 0, 0, 0.51f, false}, {"Cook", 3, 1, 0.79f, true},
      {"Cook", 3, 3, 0.99f, true},        {"Cook", 3, 0, 0.71f, false},       {"Cook", 3, 0, 0.69f, true},
      {"Chef", 3, 0, 0.51f, false},       {"Chef", 0, 0, 0.19f, true},        {"Chef", 0, 0, 0.21f, false},
      {"Chef", 0, 8, 0.99f, true},
  };
  for (const Case& c : cases) {
    hero->GetEntity()->Get<LuckStat>()->SetBase(c.luck);
    // AddSkillLevel takes a change, not a level, so the difference is passed; it is negative when
    // a case asks less than the one before, as from 9 back to 0.
    hero->AddSkillLevel("Cooking", c.cooking - hero->GetSkillLevel("Cooking"));
    const auto vacancy = Find(*manager, c.vacancy);
    // One hero, queue and sink serve all cases; without clearing, the checks for exactly one
    // launch and one record would count earlier cases too.
    queue->launches.clear();
    analytics->Clear();
    Draws().Float(c.draw);
    const std::string where = std::string(c.vacancy) + " luck " + std::to_string(c.luck) + " cooking " + std::to_string(c.cooking);
    EXPECT_EQ(vacancy->LaunchInterviewEvent(), c.hired) << where;
    ASSERT_EQ(queue->launches.size(), 1u) << where;
    EXPECT_EQ(queue->launches[0].gameEventId, c.hired ? "Hired" : "Rejected") << where;
    EXPECT_EQ(queue->launches[0].target, vacancy->GetEntity()) << where;
    EXPECT_TRUE(queue->launches[0].references.empty()) << where;
    ASSERT_EQ(analytics->EventIds().size(), 1u) << where;
    const std::string sent = std::string("JobInterview:") + c.vacancy + (c.hired ? ":Success" : ":Fail");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the id may carry more parts after the outcome.
    EXPECT_EQ(analytics->EventIds()[0].rfind(sent, 0), 0u) << analytics->EventIds()[0];
  }
  // The interview hires nobody by itself: the success event does.
  EXPECT_EQ(hero->CurrentJob(), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(JobsInterviewTest, TheInterviewsConditionsBindTheHeroAloneAndPriceTheInterview) {
  nlohmann::json interview = Interview();
  interview["hasRestrictions"] = true;
  interview["restrictions"] = {
      {"hasHeroRestriction", true},
      {"heroRestriction",
       {{"typedPrerequisites",
         nlohmann::json::array({{{"type", 2}, {"prerequisite", {{"kind", "StatPrerequisite"}, {"targetStatAlias", 20072}, {"restrictMin", true}, {"min", 5}}}}})}}}};
  AddVacancy("Audition", true, {{"salary", 50}}, 1, 0, nlohmann::json::array(), interview);
  // The new vacancy is reached only through a career that lists it, so Kitchen is given again with
  // Audition added; Find would throw otherwise.
  AddBlueprint("Kitchen", nlohmann::json::array({
                              {{"component", "TypeComponent"}, {"value", {{"alias", 10038}}}},
                              {{"component", "VacanciesIdsComponent"}, {"value", {{"ids", {"Dishwasher", "Cook", "Chef", "Audition"}}}}},
                          }));
  const auto manager = StartGameWithEvents();
  const auto hero = Made<Hero>("Hero");
  const auto worker = Made<Npc>("Worker");
  const auto audition = Find(*manager, "Audition");
  const auto dishwasher = Find(*manager, "Dishwasher");
  const std::string red = core::RichTextHelper().RedNegativeColorTag();

  EXPECT_FALSE(audition->CanGetJob(*hero)) << "luck 3 of the 5 the interview asks";
  EXPECT_TRUE(audition->CanGetJob(*worker)) << "a character applies without an interview";
  // The cost text marks an unmet condition with the red tag; once luck is 5 the same text must
  // still be there, but without the tag.
  EXPECT_NE(audition->InterviewCostText().find(red), std::string::npos) << audition->InterviewCostText();
  hero->GetEntity()->Get<LuckStat>()->SetBase(5);
  EXPECT_TRUE(audition->CanGetJob(*hero));
  const std::string met = audition->InterviewCostText();
  EXPECT_FALSE(met.empty());
  EXPECT_EQ(met.find(red), std::string::npos) << met;
  EXPECT_EQ(dishwasher->InterviewCostText(), "") << "an interview without conditions costs nothing";
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(JobsInterviewTest, WithoutAQueueOrAnEventTheInterviewQueuesNothing) {
  // With a base chance of 1 and a draw of 0 the roll itself succeeds, so the failure can come only
  // from the event id that is not in the catalog.
  AddVacancy("Dishwasher", true, {{"salary", 100}}, 3, 10, nlohmann::json::array(),
             {{"type", 1}, {"outcomeStrategy", {{"kind", "InterviewResultOutcomeStrategy"}, {"baseSuccessChance", 1}}},
              {"strategyGameEventIds", {"Missing", "Rejected"}}});
  const auto manager = StartGameWithEvents();
  Made<Hero>("Hero");
  Draws().Float(0);
  EXPECT_FALSE(Find(*manager, "Dishwasher")->LaunchInterviewEvent()) << "the success event is no event of the catalog";
  EXPECT_TRUE(queue->launches.empty());
  ASSERT_EQ(analytics->EventIds().size(), 1u);
  EXPECT_EQ(analytics->EventIds()[0].rfind("JobInterview:Dishwasher:Fail", 0), 0u) << analytics->EventIds()[0];

  GameEventsQueueLookup::Clear();
  // The clerk asks no skill, so at luck 3 the chance is 0.8 and 0.99 picks the rejection, the
  // event named in the logged error.
  Draws().Float(0.99f);
  EXPECT_FALSE(Find(*manager, "Clerk")->LaunchInterviewEvent());
  EXPECT_TRUE(Logged("No game-event queue for Rejected"));
}

}  // namespace
}  // namespace project::testing
