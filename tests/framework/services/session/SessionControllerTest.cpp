/*
 * Runs a SessionController through new games, saves and loads, and checks its session count, id,
 * state, companion entities and analytics dimension. The fixture keeps the two dimensions, the
 * broker and the controller as members and gives the framework's static lookups lambdas that read
 * them, so a load can swap the objects underneath. A test calls NewGame first; SaveAndLoad then
 * works on the dimension NewGame has filled. The last test drives the state classes
 * SetSessionState and CheckInGame through a sequence, and they reach the controller through
 * RunningSession.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/session/CheckInGame.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/session/SetSessionState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

class SessionControllerTest : public AssetWorld {
 protected:
  SessionControllerTest() {
    // The lambda captures the fixture, not the pointer, and reads the member at each call.
    // SaveAndLoad can therefore assign new dimensions without registering the sources again.
    DimensionsUtility::SetSource(DimensionName::Game, [this] { return game; });
    DimensionsUtility::SetSource(DimensionName::GameTemp, [this] { return gameTemp; });
    for (const DimensionName name : {DimensionName::Game, DimensionName::GameTemp})
      DimensionsUtility::SetBrokerSource(name, [this] { return broker; });
    Dimension::SetCurrent(game);
    platform::Analytics::Use(analytics);
    RunningSession::SetControllerSource([this] { return session; });
    RunningSession::SetActiveSource([this] { return cycleActive; });
    const auto blueprint = [](const std::string& id, json builders) {
      return json{{"assetId", id}, {"assetLoadType", "Project"}, {"type", "core::EntityBuilder"}, {"asset", {{"componentBuilders", builders}}}};
    };
    // Both companions share this type, so the tests can count them by TypeAlias::Hero in either
    // dimension.
    const json hero = {{{"component", "TypeComponent"}, {"value", {{"alias", 10004}}}}};
    // Clock names a dimension and Book leaves it out. The tests then find one Hero in gameTemp and
    // one in game, the dimension set as current.
    Start(Database({blueprint("Session", {{{"component", "TypeComponent"}, {"value", {{"alias", 3013}}}},
                                          {{"component", "EntitiesComponent"},
                                           {"value", {{"entityCreationInfos",
                                                       {{{"config", "Clock"}, {"dimensionName", 35}}, {{"config", "Book"}}}}}}}}),
                    blueprint("Clock", hero), blueprint("Book", hero)}));
  }
  // The sources hold a pointer to this fixture, so they must be gone before it is. The analytics
  // dimension is static too, and is emptied so that a value such as "20" does not carry over.
  ~SessionControllerTest() override {
    platform::Analytics::Use(nullptr);
    platform::Analytics::SetCustomDimension01("");
    RunningSession::SetControllerSource(nullptr);
    RunningSession::SetActiveSource(nullptr);
    DimensionsUtility::ClearSources();
    Dimension::SetCurrent(nullptr);
  }

  void NewGame() {
    // The member is assigned before Initialize runs, so code that asks RunningSession for the
    // controller during initialisation already gets this one.
    session = ECF::CreateWithEntityBuilder<SessionController>("Session");
    session->Initialize();
  }
  // The game dimension written and read back, as a save and a load do; the temporary one starts empty.
  void SaveAndLoad() {
    // Only the game dimension is serialized. What gameTemp held is dropped with the old object,
    // and Initialize has to make it again.
    const auto bytes = BinarySerializerRuntime::GetBytes({game.get()});
    game = BinarySerializerRuntime::LoadFromBytes<Dimension>(bytes);
    gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
    // The current dimension was set from the old pointer, which unlike the sources does not follow
    // the member, so it is set again for the loaded one.
    Dimension::SetCurrent(game);
    // The controller is not taken from the bytes directly: the session entity is found by its
    // type, and its main controller is asked for. front() needs at least one such entity, so
    // NewGame must have run before the save.
    const auto entity = game->GetEntitiesByType(TypeAlias::SessionController).front();
    session = EntityBindingsUtility::MainController<SessionController>(*entity);
    session->Initialize();
  }

  // These initialisers run before the constructor body, which already hands game and analytics on.
  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
  std::shared_ptr<Dimension> gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
  // Null until NewGame. A test can also set it back to null to stand for no running session,
  // because the controller source returns this member.
  std::shared_ptr<SessionController> session;
  // Answer of RunningSession's active source; false means that a controller exists but the game
  // cycle is not running.
  bool cycleActive = true;
};

TEST_F(SessionControllerTest, ANewGameStartsTheFirstSessionWithItsCompanions) {
  std::shared_ptr<SessionController> announced;
  // Subscribed before NewGame, because the message is sent while the controller initialises and a
  // later subscriber is not what this checks.
  broker->Receive<Initialized<SessionController>>().Subscribe([&](const Initialized<SessionController>& m) { announced = m.inited; });
  NewGame();
  EXPECT_EQ(announced, session);
  EXPECT_EQ(session->SessionsCount(), 1);
  // The id is 32 lower-case hexadecimal digits, without dashes or braces.
  EXPECT_EQ(session->SessionId().size(), 32u);
  EXPECT_EQ(session->SessionId().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(session->GetSessionState(), SessionState::None);
  EXPECT_FALSE(session->IsLocked());
  EXPECT_EQ(gameTemp->GetEntitiesByType(TypeAlias::Hero).size(), 1u);
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Hero).size(), 1u);
  // Making a companion in the temporary dimension must not leave that dimension as the current
  // one.
  EXPECT_EQ(Dimension::Current(), game);
  EXPECT_EQ(platform::Analytics::CustomDimension01(), "1");
  EXPECT_TRUE(log.Empty()) << log.Errors().front();
}

TEST_F(SessionControllerTest, EachLoadCountsASessionAndRemakesOnlyTheTemporaryCompanions) {
  NewGame();
  const std::string id = session->SessionId();
  // One new game and three loads give 1 + 3 = 4 sessions. The id is made once and travels with the
  // save.
  for (int i = 0; i < 3; ++i) SaveAndLoad();
  EXPECT_EQ(session->SessionsCount(), 4);
  EXPECT_EQ(session->SessionId(), id);
  // The companion in game came back with the bytes, so creating it again on each load would leave
  // four here. The one in gameTemp is new, since SaveAndLoad starts that dimension empty.
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Hero).size(), 1u);
  EXPECT_EQ(gameTemp->GetEntitiesByType(TypeAlias::Hero).size(), 1u);
  EXPECT_EQ(platform::Analytics::CustomDimension01(), "4");
}

TEST_F(SessionControllerTest, TheAnalyticsDimensionStopsAtTwentySessions) {
  NewGame();
  const auto entity = session->GetEntity();
  // Written straight into the component to avoid 23 loads. The load below raises 24 to 25, which
  // SessionsCount reports in full while the analytics value is held at 20.
  entity->Get<SessionStateComponent>()->sessionsCount = 24;
  SaveAndLoad();
  EXPECT_EQ(session->SessionsCount(), 25);
  EXPECT_EQ(platform::Analytics::CustomDimension01(), "20");
}

TEST_F(SessionControllerTest, TheStateIsPublishedOnlyWhenItChanges) {
  NewGame();
  std::vector<SessionState> heard;
  // With true as the second argument a subscriber is told at once if the state already holds. The
  // state is still None here, so nothing is heard yet.
  session->OnSessionState(SessionState::InGame, true).Subscribe([&](const Changed<SessionStateComponent>& change) {
    heard.push_back(change.component->sessionState);
  });
  EXPECT_TRUE(heard.empty());
  session->SetSessionState(SessionState::InGame);
  // Setting the same state again publishes nothing, so one entry is heard for two calls.
  session->SetSessionState(SessionState::InGame);
  EXPECT_EQ(heard.size(), 1u);
  int replayed = 0;
  // Subscribing while the state is already InGame replays it, so the counter is 1 without any
  // further change.
  session->OnSessionState(SessionState::InGame, true).Subscribe([&](const Changed<SessionStateComponent>&) { ++replayed; });
  EXPECT_EQ(replayed, 1);
  // This is a change, but to None, and the InGame subscription does not pass it on: heard stays at
  // one entry.
  session->SetSessionState(SessionState::None);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SessionControllerTest, SessionStatesSetAndCheckTheRunningSession) {
  NewGame();
  // A controller exists and the cycle is active, but the state is still None, so the check needs
  // InGame as well.
  EXPECT_FALSE(CheckInGame::Check());
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<SetSessionState>(SessionState::InGame)})->IsCompleted());
  EXPECT_EQ(session->GetSessionState(), SessionState::InGame);
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<CheckInGame>()})->IsCompleted());

  // The state is still InGame; only the cycle is reported as inactive. The check then fails as an
  // ordinary negative answer, without an error on the sequence.
  cycleActive = false;
  const auto outside = SequenceSSM::CreateAndRun({std::make_shared<CheckInGame>()});
  EXPECT_TRUE(outside->IsFailed());
  EXPECT_FALSE(outside->HasError());

  // Without a controller the check answers false instead of failing on a null pointer, and
  // SetSessionState has nothing to set, so its sequence fails.
  session = nullptr;
  cycleActive = true;
  EXPECT_FALSE(CheckInGame::Check());
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<SetSessionState>(SessionState::InGame)})->IsFailed());
}

}  // namespace
}  // namespace core::testing
