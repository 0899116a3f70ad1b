/*
 * Builds the time services that game-time tests run on and drives them one frame at a time. SetUp
 * installs lookup sources that read the fixture's own members on each call, so a test may replace
 * or reset those members while it runs. Tick then moves the manual clock and the engine together,
 * and Now reads the resulting time back from the time system.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeCounter.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "framework/services/time/TimerClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/reactive/MessageBroker.h"

namespace core::testing {

// A running game's time: an engine on a manual clock, the scene's server clock and time counter, and
// an initialized time system in the GameTemp world, answered by TimeSystemLookup.
class TimeWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    DimensionsUtility::SetSource(DimensionName::GameTemp, [this] { return gameTemp; });
    DimensionsUtility::SetBrokerSource(DimensionName::GameTemp, [this] { return gameBroker; });
    clockObject = platform::SceneObject::Create("ServerTime");
    serverTime = clockObject->AddComponent<ServerTimeController>();
    serverTime->SetLoginTimestamp(Start);
    counter = platform::SceneObject::Create("TimeCounter")->AddComponent<TimeCounter>();
    timeSystem = ECF::CreateWithNewEntity<TimeSystem>(gameTemp);
    timeSystem->Initialize();
    TimeSystemLookup::SetSource([this] { return timeSystem; });
  }
  // The sources are process-wide and their lambdas capture this fixture, so leaving them set would
  // let the next test call into a destroyed object.
  void TearDown() override {
    TimeSystemLookup::SetSource(nullptr);
    TimerClock::SetSource(nullptr);
    DimensionsUtility::ClearSources();
  }

  // One frame of the given seconds of real time.
  void Tick(float seconds) {
    // The clock moves first, so code run by the engine's frame already reads the new time.
    clock->Advance(seconds);
    engine.Tick(seconds);
  }
  DateTime Now() const { return timeSystem->DateTimeNow(); }

 public:
  static inline const DateTime Start{2024, 1, 1, 12, 0, 0};

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // Built from clock, which therefore has to stay declared above it: members are initialized in
  // declaration order.
  platform::Engine engine{clock};
  std::shared_ptr<Dimension> gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> gameBroker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<platform::SceneObject> clockObject;
  std::shared_ptr<ServerTimeController> serverTime;
  std::shared_ptr<TimeCounter> counter;
  std::shared_ptr<TimeSystem> timeSystem;
};

}  // namespace core::testing
