/*
 * Drives the event queue from launch to finish: follow-ups, yearly picks, silent events, refused
 * answers, death events and the story log. A test adds event blueprints, makes a manager over the
 * ids it wants, launches instances and answers the current one with Answer. QueuedIds and
 * FinishedIds tell where instances stand, while shown, hidden and the log tell what the player and
 * the maintainer would see. Where turns are involved, a year ends only once the queue is empty.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/events/gameevents/GameEventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Ids = std::vector<std::string>;

class GameEventsManagerTest : public GameEventsWorld {
 protected:
  void SetUp() override { hero = Made<Hero>("Hero"); }
  // The sink set through Analytics::Use stays in force beyond the test that set it. Clearing it
  // here also covers a test that stopped at a failed assertion.
  ~GameEventsManagerTest() override { platform::Analytics::Use(nullptr); }

  // Keeps only the lines about silent launches, so other info messages cannot upset the exact
  // comparisons.
  Ids Infos() const {
    Ids silent;
    for (const std::string& line : log.Infos())
      if (line.find("silently") != std::string::npos) silent.push_back(line);
    return silent;
  }
  Ids FinishedIds() const {
    Ids ids;
    for (const auto& instance : manager->FinishedInstances()) ids.push_back(IdOf(instance));
    return ids;
  }

  std::shared_ptr<Hero> hero;
};

TEST_F(GameEventsManagerTest, AFollowUpIsShownRightAfterItsInstanceAheadOfThoseQueuedBefore) {
  const auto anna = Made<Npc>("Friend");
  Event("A", {{"outcomes", json::array({Direct("C")})}});
  Event("B", {{"outcomes", json::array({Direct()})}});
  Event("C", {{"outcomes", json::array({Direct()})}});
  manager = MakeManager({"A", "B", "C"});

  const auto a = GameEvent::Create("A", anna->GetEntity(), nullptr, false);
  GameEvent::Create("B", nullptr, nullptr, false);
  EXPECT_EQ(QueuedIds(), (Ids{"A", "B"}));
  EXPECT_EQ(shown, Ids{"A"}) << "only the current instance is on screen";
  EXPECT_TRUE(a->IsLaunched());

  Answer(0);
  // C takes the place of A at the front, and B, which was queued earlier, keeps waiting behind it.
  EXPECT_EQ(QueuedIds(), (Ids{"C", "B"}));
  EXPECT_EQ(shown, (Ids{"A", "C"}));
  EXPECT_EQ(hidden, Ids{"A"});
  const auto c = a->NextInstance();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Target(), anna->GetEntity()) << "a follow-up keeps the target";
  EXPECT_EQ(c->Invoker(), a->GetEntity()) << "and is invoked by the instance it follows";
  // The link to the follow-up is also a reference on the entity of A, under the GameEventInstance
  // alias.
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*a->GetEntity(), core::TypeAlias::GameEventInstance), c->GetEntity());

  // This answers C, and the next call answers B.
  Answer(0);
  Answer(0);
  EXPECT_TRUE(manager->IsFreeQueue());
  EXPECT_EQ(shown, (Ids{"A", "C", "B"}));
  // C was answered before B but created after it, so this order shows that the list does not
  // follow the answers.
  EXPECT_EQ(FinishedIds(), (Ids{"A", "B", "C"})) << "in creation order";
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameEventsManagerTest, OtherMechanicsQueueEventsByIdWithATargetAndReferences) {
  const auto anna = Made<Npc>("Friend");
  const auto job = game->CreateEntity("Stranger");
  Event("Promotion", {{"outcomes", json::array({Direct()})}});
  manager = MakeManager({"Promotion"});
  // Other mechanics reach the queue through this lookup and its interface, not through the manager
  // class, so the test does the same.
  const std::shared_ptr<IGameEventsQueue> queue = GameEventsQueueLookup::Find();
  ASSERT_EQ(queue, manager);
  // The extra references end up on the new instance's entity, each under its given alias.
  queue->EnqueueEventFor("Promotion", anna->GetEntity(), {{job, core::TypeAlias::Job}});
  const auto current = manager->CurrentInstance();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Target(), anna->GetEntity());
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*current->GetEntity(), core::TypeAlias::Job), job);
  EXPECT_TRUE(queue->HasCurrentInstance());
  // An unknown id is logged and leaves the queue untouched, and the caller gets no exception.
  queue->EnqueueEvent("Nothing");
  EXPECT_EQ(log.Errors(), Ids{"No game event 'Nothing' to queue"});
  EXPECT_EQ(QueuedIds(), Ids{"Promotion"});
}

TEST_F(GameEventsManagerTest, EachYearFromTheFirstBringsAPlotOrElseARandomEventThenTheEventsOfTheHerosAge) {
  const auto analytics = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(analytics);
  // The tags are bits: 4 makes this a plot event and 2 makes the next one a random event. Birthday
  // and Adult have no tags, so only the age table brings them.
  Event("Plot", {{"tags", 4}, {"probabilityWeight", 1}, {"maxOccurrences", 1}, {"outcomes", json::array({Direct()})}});
  Event("Random", {{"tags", 2}, {"probabilityWeight", 1}, {"outcomes", json::array({Direct()})}});
  Event("Birthday", {{"outcomes", json::array({Direct()})}});
  Event("Adult", {{"outcomes", json::array({Direct()})}});
  // The catalog has Birthday before Adult, but the table has them the other way round for age 20.
  // The order seen below can therefore come only from the table.
  manager = MakeManager({"Plot", "Random", "Birthday", "Adult"}, json::array({{{"heroAge", 20}, {"gameEventId", "Adult"}},
                                                                              {{"heroAge", 20}, {"gameEventId", "Birthday"}},
                                                                              {{"heroAge", 21}, {"gameEventId", "Birthday"}}}));
  const auto turns = MakeTurns();
  // An answer can bring up another instance, so this goes on until the queue is free. EndTurn
  // would otherwise leave the year waiting.
  const auto answerAll = [this] {
    while (!manager->IsFreeQueue()) Answer(0);
  };

  // Starts year 0 without ending one. The later EndTurn calls also start the following year, which
  // is why the queue is filled again after them.
  turns->StartTurn();
  EXPECT_EQ(QueuedIds(), (Ids{"Adult", "Birthday"})) << "the year the hero is made brings only its age's events, in table order";
  answerAll();
  turns->EndTurn();
  EXPECT_EQ(turns->CurrentTurn(), 1);
  EXPECT_EQ(QueuedIds(), (Ids{"Plot", "Birthday"})) << "a plot event wins over a random one";
  // Only the plot event is reported. Adult and Birthday, launched by age, add nothing to the
  // count.
  ASSERT_EQ(analytics->EventIds().size(), 1u);
  EXPECT_EQ(analytics->EventIds()[0].rfind("Event:Plot", 0), 0u) << analytics->EventIds()[0];
  answerAll();
  turns->EndTurn();
  // The hero is now 22, an age without a row in the table, so the random event stands alone.
  EXPECT_EQ(QueuedIds(), Ids{"Random"}) << "the plot event has had its one occurrence";
  answerAll();
}

TEST_F(GameEventsManagerTest, AnEventTaggedBothWaysStandsInBothLists) {
  // 6 combines the bits 4 and 2, which puts the event into the plot list and the random list.
  Event("Either", {{"tags", 6}, {"probabilityWeight", 1}, {"outcomes", json::array({Direct()})}});
  Event("Chat", {{"tags", 1}, {"outcomes", json::array({Direct()})}});
  manager = MakeManager({"Either", "Chat"});
  EXPECT_EQ(manager->PlotGameEvents(), manager->RandomGameEvents());
  EXPECT_EQ(manager->InteractionGameEvents(), std::vector<std::shared_ptr<GameEvent>>{manager->GetElementById("Chat")});
  EXPECT_TRUE(manager->TryPickAndLaunchPlotEvent());
  // A pick does not need a free queue: the second instance of the same event lines up behind the
  // first.
  EXPECT_TRUE(manager->TryPickAndLaunchRandomEvent());
  EXPECT_EQ(QueuedIds(), (Ids{"Either", "Either"}));
}

TEST_F(GameEventsManagerTest, AYearWithNeitherAcceptableBringsNeither) {
  Event("Sick", {{"tags", 6}, {"probabilityWeight", 5}, {"outcomes", json::array({HealthAtLeast(0)})}});
  // Rare has weight but is restricted by an event that does not occur here, while Weightless has
  // no restriction but a weight of 0. Each is thus kept out for a single reason.
  json settings = {{"tags", 6}, {"probabilityWeight", 5}, {"outcomes", json::array({Direct()})}};
  AddBlueprint("Rare", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                                    {{"component", "GameEventSettings"}, {"value", settings}},
                                    {{"component", "RestrictionsSettings"},
                                     {"value", {{"restrictions", {{"restrictByGameEvent", true}, {"restrictingGameEventId", "Never"}}}}}}}));
  Event("Weightless", {{"tags", 6}, {"probabilityWeight", 0}, {"outcomes", json::array({Direct()})}});
  manager = MakeManager({"Rare", "Weightless"});
  const auto turns = MakeTurns();
  // Nothing gets queued, so the year ends within this call.
  turns->EndTurn();
  EXPECT_TRUE(manager->IsFreeQueue());
  EXPECT_EQ(turns->CurrentTurn(), 1);
}

TEST_F(GameEventsManagerTest, OccurrencesCountOnlyFinishedInstances) {
  Event("Once", {{"tags", 2}, {"probabilityWeight", 1}, {"maxOccurrences", 1}, {"outcomes", json::array({Direct()})}});
  // A maxOccurrences of 0 means no limit: after three occurrences the event is still acceptable.
  Event("Often", {{"tags", 2}, {"probabilityWeight", 1}, {"maxOccurrences", 0}, {"outcomes", json::array({Direct()})}});
  manager = MakeManager({"Once", "Often"});
  const auto once = manager->GetElementById("Once");
  const auto often = manager->GetElementById("Often");

  // Queued instances do not use up the limit of 1. Only the answer below turns this one into an
  // occurrence.
  once->CreateAndEnqueueInstance(nullptr, nullptr, false);
  EXPECT_TRUE(once->IsAcceptable(false)) << "a queued instance has not occurred yet";
  EXPECT_FALSE(once->EverOccured());
  Answer(0);
  EXPECT_FALSE(once->IsAcceptable(false));
  EXPECT_EQ(once->TimesOccured(), 1);
  // No year has ended in this test, so the occurrence falls in turn 0.
  EXPECT_EQ(once->TurnOfLastOccurrence(), 0);

  for (int i = 0; i < 3; ++i) {
    often->CreateAndEnqueueInstance(nullptr, nullptr, false);
    Answer(0);
  }
  EXPECT_TRUE(often->IsAcceptable(false));
  EXPECT_EQ(often->TimesOccured(), 3);
  // Only the unlimited event is left to pick.
  EXPECT_TRUE(manager->TryPickAndLaunchRandomEvent());
  EXPECT_EQ(QueuedIds(), Ids{"Often"});
}

TEST_F(GameEventsManagerTest, SilentEventsFinishInsideTheCallThatShowedThem) {
  Event("Whisper", {{"isShowable", false}, {"outcomes", json::array({Direct("Echo")})}});
  // Echo has no outcomes at all. A silent event still finishes then, and the chain ends with it.
  Event("Echo", {{"isShowable", false}});
  Event("Loud", {{"outcomes", json::array({Direct("Whisper")})}});
  manager = MakeManager({"Whisper", "Echo", "Loud"});

  // No Answer is needed: Create returns with both Whisper and Echo finished.
  GameEvent::Create("Whisper", nullptr, nullptr, false);
  EXPECT_TRUE(manager->IsFreeQueue());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Infos(), (Ids{"Whisper is launched silently.", "Echo is launched silently."}));
  EXPECT_EQ(FinishedIds(), (Ids{"Whisper", "Echo"}));

  // Behind a shown event the silent chain waits its turn, then runs through at once.
  GameEvent::Create("Loud", nullptr, nullptr, false);
  GameEvent::Create("Loud", nullptr, nullptr, false);
  // Answering the first Loud puts Whisper ahead of the second one. Whisper and then Echo finish
  // inside this one call, which leaves the second Loud as the current instance.
  Answer(0);
  EXPECT_EQ(QueuedIds(), Ids{"Loud"});
  EXPECT_EQ(FinishedIds(), (Ids{"Whisper", "Echo", "Loud", "Whisper", "Echo"}));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GameEventsManagerTest, AnInstanceThatCanNeverBeAnsweredIsFinishedSoTheYearCanEnd) {
  // A silent event whose first outcome is refused, and a shown one none of whose outcomes can be taken.
  Event("Stuck", {{"isShowable", false}, {"outcomes", json::array({HealthAtLeast(1000, "Next"), Direct("Next")})}});
  // The hero's health meets neither 1000 nor 500, so there is no outcome a player could choose.
  Event("Closed", {{"outcomes", json::array({HealthAtLeast(1000, "Next"), HealthAtLeast(500, "Next")})}});
  Event("Open", {{"outcomes", json::array({HealthAtLeast(1000, "Next"), Direct()})}});
  Event("Next", {{"outcomes", json::array({Direct()})}});
  manager = MakeManager({"Stuck", "Closed", "Open", "Next"});
  const auto turns = MakeTurns();

  // Stuck has a second outcome that could be taken, but a silent event does not fall back on it
  // when the first is refused.
  GameEvent::Create("Stuck", nullptr, nullptr, false);
  EXPECT_TRUE(manager->IsFreeQueue());
  GameEvent::Create("Closed", nullptr, nullptr, false);
  EXPECT_TRUE(manager->IsFreeQueue());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(FinishedIds(), (Ids{"Stuck", "Closed"})) << "finished without an outcome, so nothing follows";
  // Each of the two events closed this way leaves one error, so the designer can find it.
  EXPECT_EQ(log.Errors().size(), 2u);

  // A refused choice leaves the instance current and unchanged.
  const auto open = GameEvent::Create("Open", nullptr, nullptr, false);
  // Outcome 0 asks for a health of 1000 and is refused, which is logged.
  Answer(0);
  EXPECT_EQ(log.Errors().back(), "Something went wrong.");
  EXPECT_EQ(manager->CurrentInstance(), open);
  // A turn of -1 marks an instance that has not occurred yet.
  EXPECT_EQ(open->TurnOfOccurrence(), -1);
  turns->EndTurn();
  EXPECT_EQ(turns->CurrentTurn(), 0) << "the year waits for the event on screen";
  // Outcome 1 has no condition. Taking it finishes the event, and the year end requested above
  // then goes through.
  Answer(1);
  EXPECT_EQ(turns->CurrentTurn(), 1);
  // The occurrence is recorded in turn 0, before the waiting year moves on to turn 1.
  EXPECT_EQ(open->TurnOfOccurrence(), 0);
}

TEST_F(GameEventsManagerTest, SilentEventsLeadingToEachOtherStopAtTheDepthGuard) {
  // Ping and Pong name each other, so without a limit on the depth the nested launches would not
  // end.
  Event("Ping", {{"isShowable", false}, {"outcomes", json::array({Direct("Pong")})}});
  Event("Pong", {{"isShowable", false}, {"outcomes", json::array({Direct("Ping")})}});
  manager = MakeManager({"Ping", "Pong"});
  GameEvent::Create("Ping", nullptr, nullptr, false);
  EXPECT_TRUE(manager->IsFreeQueue());
  // The chain stops one instance beyond MaxSilentDepth. The queue is free again by then, so such a
  // loop in the data cannot hold up the year.
  EXPECT_EQ(manager->Instances().size(), static_cast<std::size_t>(GameEventsManager::MaxSilentDepth) + 1);
  // The whole chain logs one error, not one for each instance.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("too deep"), std::string::npos) << log.Errors()[0];
}

TEST_F(GameEventsManagerTest, DeathEventsAreAboutTheDyingCharacter) {
  const auto anna = Made<Npc>("Friend");
  const auto bob = Made<Npc>("Stranger");
  // Both characters are offered as candidates, so only the target restriction tells them apart.
  RestrictionCandidates::SetSource(core::TypeAlias::Npc, [&] { return std::vector<core::EntityPtr>{anna->GetEntity(), bob->GetEntity()}; });
  // The event needs a target, and its id restriction accepts only Friend. Anna is made from that
  // blueprint and Bob is not.
  AddBlueprint("Funeral", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                                       {{"component", "GameEventSettings"}, {"value", {{"tags", 8}, {"probabilityWeight", 1}, {"outcomes", json::array({Direct()})}}}},
                                       {{"component", "RestrictionsSettings"},
                                        {"value", {{"restrictions", {{"hasTarget", true}, {"targetRestriction", {{"restrictionId", {{"isRestricted", true}, {"id", "Friend"}}}}}}}}}}}));
  manager = MakeManager({"Funeral"});

  // Asked directly, the manager reports that it found no event and queues nothing. The real death
  // below has to come out the same way.
  EXPECT_FALSE(manager->TryPickAndLaunchDeathEvent(bob->GetEntity()));
  EXPECT_TRUE(manager->IsFreeQueue());
  bob->Kill();
  EXPECT_TRUE(manager->IsFreeQueue()) << "no death event is about a stranger";

  // A character gone missing dies without its event.
  anna->GetEntity()->GetOrAdd<CharacterStatusComponent>()->isLaunchOnDieEvent = false;
  anna->Die();
  EXPECT_TRUE(manager->IsFreeQueue());
  anna->GetEntity()->GetOrAdd<CharacterStatusComponent>()->isLaunchOnDieEvent = true;
  // The same character dies again with only the flag changed, so the flag is read at each call of
  // Die.
  anna->Die();
  ASSERT_NE(manager->CurrentInstance(), nullptr);
  EXPECT_EQ(manager->CurrentInstance()->Target(), anna->GetEntity());
}

TEST_F(GameEventsManagerTest, TheStoryLogListsEachPastYearWithItsStories) {
  // The age is fixed because the headings of the log are ages: the first year is 18.
  hero->SetAge(18);
  Event("Diary", {{"outcomes", json::array({Direct()})}},
        json::array({{{"component", "StoryComponent"}, {"value", {{"story", {{"localizationKey", "Wrote a diary"}}}}}}}));
  // Untold has no StoryComponent, so it occurs but adds no line to the log.
  Event("Untold", {{"outcomes", json::array({Direct()})}});
  manager = MakeManager({"Diary", "Untold"});
  const auto turns = MakeTurns();
  // All three finish at age 18, which gives two story lines, one for each Diary.
  for (const char* id : {"Diary", "Untold", "Diary"}) {
    GameEvent::Create(id, nullptr, nullptr, false);
    Answer(0);
  }
  // The first call ends the year of age 18 and the second an eventful-free year of age 19, so the
  // next Diary belongs to age 20.
  turns->EndTurn();
  turns->EndTurn();
  GameEvent::Create("Diary", nullptr, nullptr, false);
  Answer(0);
  turns->EndTurn();
  // Finished this year: not told until the year is over.
  GameEvent::Create("Diary", nullptr, nullptr, false);
  Answer(0);
  // The empty year 19 keeps its heading. The current year 21 has a heading too, but the Diary
  // finished in it is left out.
  EXPECT_EQ(manager->GetStoryLog(), "<b>: 18</b>\nWrote a diary\nWrote a diary\n<b>: 19</b>\n<b>: 20</b>\nWrote a diary\n<b>: 21</b>\n");
}

}  // namespace
}  // namespace project::testing
