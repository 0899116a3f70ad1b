/*
 * Gives each save test a small running game with fixed inputs, so that file names, bytes and play
 * times can be checked exactly. The constructor points the global lookups at members of the
 * fixture, sets the game and then creates the list of saves; the destructor takes these back out
 * before the members are destroyed. The static helpers build save bytes in memory without touching
 * the disk, and RunStates sends states through the same sequence machine that the tests compare
 * against.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "game/spine/SpineTypes.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/SessionPlayTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/support/TempFolder.h"

namespace project::testing {

using Bytes = std::vector<std::uint8_t>;

// A running version of 1.2.3, a persistent folder of its own, the AppTemp dimension, a running game
// of one entity, the scene's server clock on a manual clock, a fixed play time, and the list of saves
// made at start-up.
class SavesFixture : public ::testing::Test {
 protected:
  // Order matters: the folders, the AppTemp source and the running game are in place before the
  // list of saves is created and initialised, since starting it up already uses the persistent
  // folder.
  SavesFixture() {
    UseSpineTypes();
    core::RunningVersion::Set(10203);
    engine.Application().SetFolders({folder.Path(), LIFESIM_DATA_DIR});
    core::DimensionsUtility::SetSource(core::DimensionName::AppTemp, [this] { return appTemp; });
    core::DimensionsUtility::SetBrokerSource(core::DimensionName::AppTemp, [this] { return broker; });
    serverClock->SetLoginTimestamp(core::DateTime(2024, 3, 5, 14, 7, 9));
    SessionPlayTime::SetSource([this] { return played; });
    auto game = std::make_shared<core::GameState>();
    game->general->AddEntity(std::make_shared<core::Entity>());
    Game::SetGameState(game);
    saves = core::ECF::CreateWithNewEntity<AllSavesController>(appTemp);
    saves->Initialize();
    App::SetAllSavesController(saves);
  }
  // The sources capture this, and the setters reach global state shared by all tests, so
  // everything is reset while the members are still alive.
  ~SavesFixture() override {
    App::SetAllSavesController(nullptr);
    Game::SetGameState(nullptr);
    SessionPlayTime::SetSource(nullptr);
    core::DimensionsUtility::ClearSources();
    core::RunningVersion::Set(core::RunningVersion::DefaultVersion);
  }

  std::filesystem::path SavesFolder() const { return folder.Path() / "Saves"; }

  // Runs the states as one flow; the error it failed with, if any.
  struct Run {
    // False together with no error is a result of its own: an autosave without a game ends that
    // way.
    bool completed = false;
    std::optional<core::AppError> error;
  };
  // The callback copies the outcome as the flow ends, so the caller gets plain values and need not
  // keep the machine.
  static Run RunStates(std::vector<core::StackStatePtr> states) {
    Run run;
    core::SequenceSSM::CreateAndRun(
        [&](const core::StackStateMachinePtr& machine) {
          run.completed = machine->IsCompleted();
          run.error = machine->Error();
        },
        std::move(states));
    return run;
  }

  // A save file's bytes as the game writes them, with the given time played and version.
  static Bytes SaveBytes(int hoursPlayed, core::VersionComponent version = {1, 2, 3}, int entities = 1) {
    const core::Entity meta = Meta(hoursPlayed, version);
    core::GameState state;
    for (int i = 0; i < entities; ++i) state.general->AddEntity(std::make_shared<core::Entity>());
    return core::BinarySerializerRuntime::GetBytes({&meta, &state});
  }

  // Holds just the version and the time played; a test that needs more adds components to the
  // returned entity.
  static core::Entity Meta(int hoursPlayed, core::VersionComponent version = {1, 2, 3}) {
    core::Entity meta;
    meta.AddOrReplace(std::make_shared<core::VersionComponent>(version));
    meta.AddOrReplace(std::make_shared<core::TimeSpanComponent>(core::TimeSpan::FromHours(hoursPlayed)));
    return meta;
  }
  // Where the game state begins in SaveBytes of that time played and version.
  static std::size_t MetaLength(int hoursPlayed, core::VersionComponent version = {1, 2, 3}) {
    // Serialising the meta alone gives the same leading bytes as a full save, so the length of the
    // result is the offset of the game state.
    const core::Entity meta = Meta(hoursPlayed, version);
    return core::BinarySerializerRuntime::GetBytes({&meta}).size();
  }

  testsupport::TempFolder folder;
  // Members are built in the order declared: the clock before the engine that takes it, and the
  // engine before the scene object made for the server clock.
  std::shared_ptr<core::Dimension> appTemp = std::make_shared<core::Dimension>(core::DimensionName::AppTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<core::ServerTimeController> serverClock =
      platform::SceneObject::Create("ServerTime")->AddComponent<core::ServerTimeController>();
  // Read through the source each time it is asked for, and independent of the manual clock.
  core::TimeSpan played = core::TimeSpan(2, 30, 0);
  std::shared_ptr<AllSavesController> saves;
};

}  // namespace project::testing
