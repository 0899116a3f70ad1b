#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/cloud/CloudSaveControllers.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/saves/ISaveMeta.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/support/TempFolder.h"

namespace core::testing {

using Bytes = std::vector<std::uint8_t>;

// A running version of 1.2.3, a manual real-time clock with the scene's server clock on it, memory
// preferences and a cloud folder.
class CloudSaveFixture : public ::testing::Test {
 protected:
  static constexpr std::int32_t RunningVersionNumber = 10203;

  CloudSaveFixture() {
    RunningVersion::Set(RunningVersionNumber);
    platform::Preferences::Use(std::make_shared<platform::MemoryPreferencesStore>());
    serverClock->SetLoginTimestamp(DateTime(2024, 3, 14, 18, 5, 9));
  }
  ~CloudSaveFixture() override {
    CloudSaveControllers::SetAndroidPlayGamesServices(nullptr);
    CloudSaveControllers::SetSocial(nullptr);
    platform::Preferences::Use(nullptr);
  }

  // Real time moves on by the seconds, then the frames run in which the answers arrive.
  void Pass(double seconds = 0, int frames = 4) {
    clock->Advance(seconds);
    for (int i = 0; i < frames; ++i) engine.Tick(0);
  }

  // The bytes of a save as the game writes them: header, meta entity, game state with one entity.
  static Bytes SaveBytes(int hoursPlayed, VersionComponent version = {1, 2, 3}) {
    Entity meta;
    meta.AddOrReplace(std::make_shared<VersionComponent>(version));
    meta.AddOrReplace(std::make_shared<TimeSpanComponent>(TimeSpan::FromHours(hoursPlayed)));
    GameState state;
    state.general->AddEntity(std::make_shared<Entity>());
    return BinarySerializerRuntime::GetBytes({&meta, &state});
  }

  struct ReadResult {
    std::shared_ptr<Entity> meta;
    std::shared_ptr<GameState> state;
    std::optional<AppError> error;
  };

  static ReadResult Read(const ISaveMeta& save) {
    ReadResult result;
    int calls = 0;
    save.ReadSaveData([&](std::shared_ptr<Entity> meta, std::shared_ptr<GameState> state, std::optional<AppError> error) {
      ++calls;
      result = {std::move(meta), std::move(state), std::move(error)};
    });
    EXPECT_EQ(calls, 1);
    return result;
  }

  testsupport::TempFolder folder;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<ServerTimeController> serverClock =
      platform::SceneObject::Create("ServerTime")->AddComponent<ServerTimeController>();
};

}  // namespace core::testing
