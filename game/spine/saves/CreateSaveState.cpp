/*
 * Stamps the save's meta entity with the current time, play time and version, then writes it
 * together with the game state to one file. The cloud copy and the update of the save list come
 * only after the local write has succeeded, so a failed write reaches neither.
 */
#include "game/spine/saves/CreateSaveState.h"

#include <exception>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/time/ServerTime.h"
#include "game/spine/App.h"
#include "game/spine/Game.h"
#include "game/spine/saves/AllSavesController.h"
#include "game/spine/saves/SessionPlayTime.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// The application's version record; before the versions controller exists, the running number's.
core::VersionComponent ApplicationVersion() {
  if (const auto versions = App::GetVersionsController(); versions && versions->GetVersionComponent())
    return *versions->GetVersionComponent();
  // The number packs two decimal digits each for minor and build: 10203 gives 10203 / 10000 = 1,
  // 102 % 100 = 2 and 10203 % 100 = 3, so version 1.2.3.
  const std::int32_t number = App::Version();
  return core::VersionComponent(number / 10000, number / 100 % 100, number % 100);
}

}  // namespace

void CreateSaveState::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto gameState = Game::GameState();
  if (!gameState) return stateMachine->StateFailed(*this);
  const core::TimeSpan totalTimePlayed = SessionPlayTime::TotalTimePlayed();
  saveController->SetSaveDateTime(core::ServerTime::Now());
  saveController->SetTotalTimePlayed(totalTimePlayed);
  saveController->SetVersion(ApplicationVersion());
  // SaveName is built from the save time and the version, so both must be set before this line.
  const std::string fileName = localFileName.empty() ? saveController->SaveName() : localFileName;
  saveController->SetSavePath(AllSavesController::SavesDirectory() / (fileName + AllSavesController::SaveExtension));

  // The meta entity goes first because the folder scan reads only the head of a file to find it.
  // Its values must be final by now, as later changes would not reach the bytes.
  const std::vector<std::uint8_t> bytes = core::BinarySerializerRuntime::GetBytes({saveController->GetEntity().get(), gameState.get()});
  try {
    platform::FileSystem::WriteAllBytesAtomic(saveController->SavePath(), bytes);
  } catch (const std::exception& failure) {
    // The previous file is untouched; the flow learns that nothing was saved.
    const std::string text = fmt::format("Saves: '{}' could not be written: {}", saveController->SavePath().string(), failure.what());
    platform::Log::Error(text);
    return stateMachine->StateFailed(*this, core::AppError::Message(text));
  }
  if (saveToCloud)
    if (const auto cloud = App::AndroidPlayGamesServices()) cloud->CreateAutosave(bytes, totalTimePlayed, ignoreCloudInterval, false);

  if (const auto saves = App::GetAllSavesController()) {
    // A controller made for a first autosave becomes the listed one here, so the next autosave
    // finds it and overwrites the same file.
    if (saveController->FileName() == AllSavesController::AutoSaveName) saves->SetAutoSave(saveController);
    saves->AddWritten(saveController);
  }
  stateMachine->StateCompleted(*this);
}

}  // namespace project
