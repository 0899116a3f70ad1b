/*
 * Writes the input to disk as the autosave and later as the application-state file, and drives the
 * game's own load and save states over it. Prepare builds one World per process, and its engine,
 * folder and saves controller are shared by all inputs. Each run overwrites the same files, so no
 * input depends on the saves left by the one before. A refused input is normal; a broken rule ends
 * in Fail, which aborts.
 */
#include "fuzz/SaveFileFuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/saves/SaveDataReader.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "game/spine/SpineTypes.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/CreateAutoSaveState.h"
#include "game/spine/saves/LoadingGameStateState.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/reactive/MessageBroker.h"

namespace fuzzing {

namespace {

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "save file harness: %s\n", what);
  std::abort();
}

// One engine, one persistent folder and the AppTemp dimension for the whole process.
struct World {
  // The members' initializers have already run here, so the engine, appTemp and broker exist. The
  // folders are set before the controller is created and initialized, since the saves live under
  // them. The two sources capture this, so a World must stay at its address.
  World() : engine(std::make_shared<platform::ManualClock>()) {
    // The process id keeps harnesses running at the same time out of each other's files.
    folder = std::filesystem::temp_directory_path() / ("lifesim-save-file-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine.Application().SetFolders({folder, folder});
    core::DimensionsUtility::SetSource(core::DimensionName::AppTemp, [this] { return appTemp; });
    core::DimensionsUtility::SetBrokerSource(core::DimensionName::AppTemp, [this] { return broker; });
    saves = core::ECF::CreateWithNewEntity<project::AllSavesController>(appTemp);
    saves->Initialize();
    project::App::SetAllSavesController(saves);
  }

  std::filesystem::path folder;
  platform::Engine engine;
  std::shared_ptr<core::Dimension> appTemp = std::make_shared<core::Dimension>(core::DimensionName::AppTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<project::AllSavesController> saves;
};

// A backup as the game writes it: the game state of two entities behind its meta.
Bytes GoodBackup() {
  // Both objects live on the stack and are passed by address, so the bytes must be taken before
  // this function returns.
  core::Entity meta;
  meta.AddOrReplace(std::make_shared<core::VersionComponent>(1, 0, 0));
  meta.AddOrReplace(std::make_shared<core::TimeSpanComponent>(core::TimeSpan::FromHours(1)));
  core::GameState state;
  state.general->AddEntity(std::make_shared<core::Entity>());
  state.general->AddEntity(std::make_shared<core::Entity>());
  return core::BinarySerializerRuntime::GetBytes({&meta, &state});
}

// Lives for the whole process; its folder goes at exit.
World& Prepare() {
  // The pointer is never deleted, so the engine and the sources that capture the World stay valid
  // through exit. The lambda runs once, on the first call.
  static World* world = [] {
    project::UseSpineTypes();
    platform::Log::SetConsoleEnabled(false);
    core::RunningVersion::Set(10203);
    auto* made = new World();
    // A static copy, since the exit handler captures nothing. It is built before the handler is
    // registered, so it is destroyed only after the handler has run.
    static const std::filesystem::path folder = made->folder;
    std::atexit([] {
      // The error_code overload keeps a failed removal from throwing during exit.
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return made;
  }();
  return *world;
}

// With loaded false, an empty error means that no load was tried or that the machine gave no
// error.
struct Outcome {
  bool loaded = false;
  std::optional<core::AppError> error;
};

Outcome Load(const core::SaveMetaPtr& meta) {
  // Cleared first, so that a game state found after the run can only come from this load and not
  // from an earlier one.
  project::Game::SetGameState(nullptr);
  Outcome outcome;
  // The callback writes to a local by reference and the result is read right after, so this relies
  // on the sequence finishing inside the call.
  core::SequenceSSM::CreateAndRun(
      [&](const core::StackStateMachinePtr& machine) {
        outcome.loaded = machine->IsCompleted();
        outcome.error = machine->Error();
      },
      {std::make_shared<project::LoadingGameStateState>(meta)});
  if (outcome.loaded != (project::Game::GameState() != nullptr)) Fail("a load's outcome and the game state disagree");
  return outcome;
}

// Tells whether a failed load moves on to the next save. No error counts as yes, which covers the
// case where no preferred save was listed; any code other than these three stops at the failed
// save.
bool FallsBack(const std::optional<core::AppError>& error) {
  if (!error) return true;
  return error->code == core::AppErrors::NoSaveAtPath || error->code == core::AppErrors::SaveDeserializationException ||
         error->code == core::AppErrors::NoEntityWithType;
}

void RunLoadPath(World& world, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path saves = project::AllSavesController::SavesDirectory();
  platform::FileSystem::WriteAllBytesAtomic(saves / "autosave.sav", bytes);
  platform::FileSystem::WriteAllBytesAtomic(saves / "backup.sav", GoodBackup());
  // The files were written behind the controller's back, so it must rescan before it is asked for
  // saves.
  world.saves->RefreshSaves();
  if (!world.saves->BackupSaveExists()) Fail("the good backup is not listed");

  const core::SaveMetaPtr preferred = world.saves->PreferredAutoSave();
  // An unreadable autosave may leave no preferred save; the default Outcome then leads straight to
  // the fall-back.
  Outcome outcome = preferred ? Load(preferred) : Outcome{};
  if (!outcome.loaded && FallsBack(outcome.error)) {
    const core::SaveMetaPtr next = world.saves->GetNextPrioritySave(preferred);
    // Only two saves are written here, so after the autosave the backup must be next.
    if (next != world.saves->BackupSave()) Fail("the fall-back after the autosave is not the backup");
    outcome = Load(next);
    if (!outcome.loaded) Fail("the good backup did not load");
  }
  if (!outcome.loaded) {
    // An empty error would have fallen back above, and that branch leaves only with a loaded game,
    // so the error holds a value here. The one refusal accepted without a fall-back is
    // IncompatibleSave.
    if (outcome.error->code != core::AppErrors::IncompatibleSave) Fail("a load failed with an unexpected code");
    return;
  }

  // What loaded saves again, and reads back.
  bool saved = false;
  // Runs while the loaded game state is still set, since that is what gets saved. The flag starts
  // false, so a sequence that never reports back counts as a failure.
  core::SequenceSSM::CreateAndRun([&](const core::StackStateMachinePtr& machine) { saved = machine->IsCompleted(); },
                                  {std::make_shared<project::CreateAutoSaveState>(false, false)});
  if (!saved) Fail("a loaded game could not be saved");
  try {
    // The save just made replaces the fuzzed bytes under this name, so a refusal here is a failure
    // and not an expected outcome.
    core::SaveDataReader::ReadSave(platform::FileSystem::ReadAllBytes(saves / "autosave.sav"));
  } catch (const std::exception&) {
    Fail("a saved game could not be read back");
  }
  // Leaves no game state behind for the next input.
  project::Game::SetGameState(nullptr);
}

// The application-state file: its header and one record; every refusal is an exception.
void RunApplicationStateFile(std::span<const std::uint8_t> bytes) {
  const std::filesystem::path path = platform::Engine::Current().Application().PersistentDataPath() / "userData.dat";
  platform::FileSystem::WriteAllBytesAtomic(path, bytes);
  try {
    (void)core::BinarySerializerRuntime::LoadFromFile(path);
  } catch (const std::exception&) {
  }
}

}  // namespace

void RunSaveFileInput(std::span<const std::uint8_t> bytes) {
  // Must come first: both steps below use folders that the World's constructor sets.
  World& world = Prepare();
  RunLoadPath(world, bytes);
  RunApplicationStateFile(bytes);
}

}  // namespace fuzzing
