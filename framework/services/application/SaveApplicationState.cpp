#include "framework/services/application/SaveApplicationState.h"

#include <exception>
#include <filesystem>

#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/statemachine/AppError.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace core {

void SaveApplicationState::Enter(const StackStateMachinePtr& stateMachine) {
  if (!ApplicationState::Current())
    return stateMachine->StateFailed(*this, AppError::Message("No application state to save"));
  // A write the disk refuses is logged by Save; the start goes on with the state in memory.
  Save();
  stateMachine->StateCompleted(*this);
}

bool SaveApplicationState::Save() {
  const auto state = ApplicationState::Current();
  if (!state) {
    platform::Log::Error("No application state to save in " + ApplicationState::UserDataPath().string());
    return false;
  }
  const auto path = ApplicationState::UserDataPath();
  try {
    std::filesystem::create_directories(path.parent_path());
    BinarySerializerRuntime::SaveToFile(path, *state);
  } catch (const std::exception& error) {
    // The file on disk, if any, is the previous whole state; the next write tries again.
    platform::Log::Error("The application state could not be written to " + path.string() + ": " + error.what());
    return false;
  }
  return true;
}

void SaveApplicationState::Delete() {
  std::error_code ignored;
  std::filesystem::remove(ApplicationState::UserDataPath(), ignored);
}

}  // namespace core
