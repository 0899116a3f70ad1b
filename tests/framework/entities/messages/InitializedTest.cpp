/*
 * Checks which listeners hear a controller's initialization announcement. The entity's dimension
 * selects the message broker, and the announced class selects the subscribers on it. A dimension
 * without a broker, or a broker that is absent, raises an exception and does not drop the
 * announcement silently.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/entities/EntityTestControllers.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

using InitializedTest = WorldWithBrokers;

// One dimension with the two possible audiences. In the cases below exactly one of the flags is
// true, so an announcement must not leak to the other broker.
struct BrokerCase {
  DimensionName dimension;
  bool heardByTheGame;
  bool heardByTheApplication;
};

TEST_F(InitializedTest, AnnouncementsTravelOnTheBrokerOfTheEntitysDimension) {
  // The temporary dimensions share the broker of their permanent counterpart: GameTemp is heard by
  // the game and AppTemp by the application.
  const std::vector<BrokerCase> cases{
      {DimensionName::Game, true, false},
      {DimensionName::GameTemp, true, false},
      {DimensionName::Application, false, true},
      {DimensionName::AppTemp, false, true},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(static_cast<int>(testCase.dimension));
    std::vector<std::shared_ptr<QuietMainController>> game;
    std::vector<std::shared_ptr<QuietMainController>> application;
    // No broker given: the running game's.
    const auto gameSubscription = EntityController::OnInitialized<QuietMainController>().Subscribe(
        [&](const std::shared_ptr<QuietMainController>& inited) { game.push_back(inited); });
    const auto applicationSubscription = EcsReactiveExtensions::OnInitialized<QuietMainController>(applicationBroker)
                                             .Subscribe([&](const std::shared_ptr<QuietMainController>& inited) {
                                               application.push_back(inited);
                                             });
    const auto main =
        ECF::CreateWithNewEntity<QuietMainController>(DimensionsUtility::GetDimension(testCase.dimension));
    main->PublishInitialized(main);
    EXPECT_EQ(game.size(), testCase.heardByTheGame ? 1u : 0u);
    EXPECT_EQ(application.size(), testCase.heardByTheApplication ? 1u : 0u);
    for (const auto& inited : game) EXPECT_EQ(inited, main);
    for (const auto& inited : application) EXPECT_EQ(inited, main);
    // Both callbacks capture vectors local to this iteration, so the subscriptions must end before
    // the next case publishes on the same brokers.
    gameSubscription->Dispose();
    applicationSubscription->Dispose();
  }
}

TEST_F(InitializedTest, OnlyListenersOfTheAnnouncedClassHearIt) {
  int quiet = 0;
  int recording = 0;
  EntityController::OnInitialized<QuietMainController>(gameBroker).Subscribe([&](const auto&) { ++quiet; });
  EntityController::OnInitialized<RecordingMainController>(gameBroker).Subscribe([&](const auto&) { ++recording; });
  // Only the class named in the subscription matters. One announcement of RecordingMainController
  // leaves quiet at 0 and raises recording to 1, though both listeners use the same broker.
  const auto main = ECF::CreateWithNewEntity<RecordingMainController>();
  main->PublishInitialized(main);
  EXPECT_EQ(quiet, 0);
  EXPECT_EQ(recording, 1);
}

TEST_F(InitializedTest, NamesWithoutABrokerRaise) {
  // These two names are valid enum values that have no broker, so they are refused as arguments
  // out of range.
  for (const DimensionName name : {DimensionName::Test, DimensionName::None}) {
    try {
      DimensionsUtility::GetDimensionBroker(name);
      ADD_FAILURE() << "a broker for " << static_cast<int>(name);
    } catch (const platform::ArgumentOutOfRangeException& error) {
      EXPECT_NE(std::string(error.what()).find("Нет MessageBroker для этого измерения"), std::string::npos);
      EXPECT_NE(std::string(error.what()).find("dimensionName"), std::string::npos);
    }
  }
  // From here on Game is a known name with no source behind it. That counts as an invalid state
  // and not as a bad argument, hence the different exception type.
  DimensionsUtility::SetBrokerSource(DimensionName::Game, nullptr);
  EXPECT_THROW(DimensionsUtility::GetDimensionBroker(DimensionName::Game), platform::InvalidOperationException);
  // The form without an argument asks for the game's broker, so it fails for the same reason.
  // Passing a null broker explicitly is an argument error.
  EXPECT_THROW(EntityController::OnInitialized<QuietMainController>(), platform::InvalidOperationException);
  EXPECT_THROW(EcsReactiveExtensions::OnInitialized<QuietMainController>(nullptr), platform::ArgumentException);

  const auto testEntity = std::make_shared<Entity>();
  testEntity->SetDimension(DimensionName::Test);
  const auto main = std::make_shared<QuietMainController>();
  main->SetEntity(testEntity);
  // Publishing looks the broker up through the entity's dimension, so the Test dimension fails
  // here just as it does in a direct lookup.
  EXPECT_THROW(main->PublishInitialized(main), platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace core::testing
