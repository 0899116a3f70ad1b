/*
 * Fixes the saved bytes of the event status, queue and results records, then takes a whole game
 * through a save and a load. The byte tests need no world: RecordBytes writes a record and
 * ReadRecord reads it back. The last test saves a game with two queued events and a year waiting
 * to end, starts the loaded managers and instances in their order, and answers the events until
 * the year ends.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/events/gameevents/GameEventResultsComponent.h"
#include "game/events/gameevents/GameEventStatusComponent.h"
#include "game/events/gameevents/GameEventsQueueComponent.h"
#include "game/life/creatures/HealthStat.h"
#include "tests/game/events/gameevents/GameEventsWorld.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using nlohmann::json;
using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;
using Ids = std::vector<std::string>;

TEST(GameEventRecordsBytesTest, StatusQueueAndResults) {
  GameEventStatusComponent fresh;
  EXPECT_EQ(RecordBytes(fresh), (Bytes{0x4F, 0x4E, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  GameEventStatusComponent finished;
  finished.isPrepared = true;
  finished.isOccured = true;
  // 260 does not fit into one byte, so a wrong width or byte order of the turn would show.
  finished.turnOfOccurrence = 260;
  const Bytes finishedBytes = {0x4F, 0x4E, 1, 1, 0x04, 0x01, 0, 0};
  EXPECT_EQ(RecordBytes(finished), finishedBytes);
  const auto readStatus = ReadRecord<GameEventStatusComponent>(finishedBytes);
  EXPECT_TRUE(readStatus->isPrepared && readStatus->isOccured);
  EXPECT_EQ(readStatus->turnOfOccurrence, 260);

  // The count, then each id tagged 1002 with its guid and the Game dimension (30).
  GameEventsQueueComponent queue;
  // One small guid and one above 255 are used, so both the width of a guid and the order of the
  // entries are checked.
  queue.queue = {core::EntityId(7, core::DimensionName::Game), core::EntityId(300, core::DimensionName::Game)};
  const Bytes queueBytes = {0x50, 0x4E, 2, 0, 0, 0, 0xEA, 0x03, 7, 0, 0, 0, 30, 0xEA, 0x03, 0x2C, 0x01, 0, 0, 30};
  EXPECT_EQ(RecordBytes(queue), queueBytes);
  EXPECT_EQ(ReadRecord<GameEventsQueueComponent>(queueBytes)->queue, queue.queue);
  EXPECT_EQ(RecordBytes(GameEventsQueueComponent()), (Bytes{0x50, 0x4E, 0, 0, 0, 0}));

  // One string: its length, then the JSON text.
  const std::string none = R"({"results":[]})";
  // The text has 14 characters, so its length fits the one byte put before it.
  Bytes noneBytes = {0x89, 0x4E, static_cast<std::uint8_t>(none.size())};
  noneBytes.insert(noneBytes.end(), none.begin(), none.end());
  EXPECT_EQ(RecordBytes(GameEventResultsComponent()), noneBytes);
}

TEST(GameEventRecordsBytesTest, ResultsReadBackWithTheirEffectAndBrokenTextReadsAsNone) {
  GameEventResultsComponent results;
  auto result = std::make_shared<GameEffectResult>();
  result->targetId = core::EntityId(4, core::DimensionName::Game);
  result->invokerId = core::EntityId(9, core::DimensionName::Game);
  // The value is kept as text and becomes a number only in Result<float>(). A float holds 12.5
  // exactly, so the plain comparison below is sound.
  result->result = "12.5";
  results.results = {result};
  const auto read = ReadRecord<GameEventResultsComponent>(RecordBytes(results));
  ASSERT_EQ(read->results.size(), 1u);
  EXPECT_EQ(read->results[0]->targetId, result->targetId);
  EXPECT_EQ(read->results[0]->invokerId, result->invokerId);
  EXPECT_EQ(read->results[0]->Result<float>(), 12.5f);

  // Three kinds of damage: text that is not JSON, results that are no list, and an entry whose
  // guid is no number.
  for (const std::string text : {"not json", R"({"results": 5})", R"({"results": [{"targetId": {"guid": "x"}}]})"}) {
    // The cast keeps only one byte of the length, so texts added to this list have to stay short.
    Bytes bytes = {0x89, 0x4E, static_cast<std::uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    const auto broken = ReadRecord<GameEventResultsComponent>(bytes);
    // A broken record may give no entries or entries with an empty target. An exception from the
    // read would fail the test.
    for (const auto& entry : broken->results) EXPECT_TRUE(entry->targetId.IsEmpty()) << text;
  }
}

class GameEventSaveTest : public GameEventsWorld {};

TEST_F(GameEventSaveTest, ASavedQueueComesBackAndItsCurrentInstanceIsShownWithoutItsEffectsAgain) {
  {
    Made<Hero>("Hero");
    // The effect is applied before the save, so the test can tell a restored result from one
    // calculated a second time.
    Event("Gift", {{"outcomes", json::array({Direct()})},
                   {"gameEffects", json::array({{{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"floatValue", 10}}})}});
    Event("Later", {{"outcomes", json::array({Direct()})}});
    manager = MakeManager({"Gift", "Later"});
    const auto turns = MakeTurns();
    GameEvent::Create("Gift", nullptr, nullptr, false);
    GameEvent::Create("Later", nullptr, nullptr, false);
    // With two events unanswered the year cannot end yet. This waiting state is part of what gets
    // saved.
    turns->EndTurn();
    ASSERT_TRUE(turns->IsAwaitingEventsToEndTurn());
  }
  // The manager, the screen record and the queue lookup of the first game are dropped, so the
  // checks below cannot be met by anything left over from it.
  manager = nullptr;
  shown.clear();
  GameEventsQueueLookup::Clear();
  game = SavedAndLoaded(*game);
  // The loaded game has to be the current dimension before its controllers are fetched and
  // initialized.
  core::Dimension::SetCurrent(game);
  const auto first = [&](core::TypeAlias alias) { return game->GetEntitiesByType(alias).at(0); };
  const auto health = first(core::TypeAlias::Hero)->Get<HealthStat>();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->Base(), 90.0f);

  // The order of a load: the managers, then the saved instances.
  const auto turns = core::EntityBindingsUtility::MainController<TurnsManager>(*first(TurnsManager::Alias));
  turns->Initialize();
  core::EntityBindingsUtility::MainController<Hero>(*first(core::TypeAlias::Hero))->Initialize();
  manager = core::EntityBindingsUtility::MainController<GameEventsManager>(*first(GameEventsManager::Alias));
  manager->Initialize();
  EXPECT_EQ(QueuedIds(), (Ids{"Gift", "Later"}));
  EXPECT_EQ(manager->Instances().size(), 2u);
  // The loaded instance is also attached again to the event it came from, which the count of
  // occurrences at the end relies on.
  EXPECT_EQ(manager->GetElementById("Gift")->Instances().size(), 1u);
  // After this step the current instance is on screen. Later stays hidden because it is only
  // second in the queue.
  manager->InitializeInstances();
  EXPECT_EQ(shown, Ids{"Gift"});
  // Applying the effect again on load would have moved the health away from 90.
  EXPECT_EQ(health->Base(), 90.0f) << "prepared once, before the save";
  const auto current = manager->CurrentInstance();
  ASSERT_EQ(current->Results().size(), 1u);
  EXPECT_EQ(current->Results()[0]->Result<float>(), 10.0f);
  // The result has to find its effect again after the load, since the effect is what turns the
  // stored 10 into the displayed text.
  ASSERT_NE(current->Results()[0]->gameEffect, nullptr);
  EXPECT_EQ(current->Results()[0]->gameEffect->ResultText(*current->Results()[0]), Positive() + "+10</color>");

  // The first answer only brings up Later and the turn stays 0. The second empties the queue, and
  // the pending end of year goes through without another EndTurn.
  Answer(0);
  EXPECT_EQ(shown, (Ids{"Gift", "Later"}));
  EXPECT_EQ(turns->CurrentTurn(), 0);
  Answer(0);
  EXPECT_EQ(turns->CurrentTurn(), 1) << "the year saved while waiting ends once the queue empties";
  EXPECT_EQ(manager->GetElementById("Gift")->TimesOccured(), 1);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
