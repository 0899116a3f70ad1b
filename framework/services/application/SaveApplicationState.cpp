#include "framework/services/application/SaveApplicationState.h"

#include <system_error>

#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/statemachine/AppError.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace core {

void SaveApplicationState::Enter(const StackStateMachinePtr& stateMachine) {
  if (Save())
    stateMachine->StateCompleted(*this);
  else
    stateMachine->StateFailed(*this, AppError::Message("No application state to save"));
}

bool SaveApplicationState::Save() {
  const auto state = ApplicationState::Current();
  if (!state) {
    platform::Log::Error("No application state to save in " + ApplicationState::UserDataPath().string());
    return false;
  }
  const auto path = ApplicationState::UserDataPath();
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  BinarySerializerRuntime::SaveToFile(path, *state);
  return true;
}

void SaveApplicationState::Delete() {
  std::error_code ignored;
  std::filesystem::remove(ApplicationState::UserDataPath(), ignored);
}

}  // namespace core
