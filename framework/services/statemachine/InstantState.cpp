/*
 * Answers a message to an instant state with an error log line and leaves the machine as it is.
 */
#include "framework/services/statemachine/InstantState.h"

#include <fmt/format.h>

#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

void InstantState::HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) {
  // The machine may be null here, in which case its name is left empty in the line.
  platform::Log::Error(fmt::format("Стейт {} в {}, получено сообщение [{}], не может быть",
                                   platform::DynamicTypeName(*this), stateMachine ? stateMachine->ToString() : std::string(),
                                   context) +
                       "обработано");
}

}  // namespace core
