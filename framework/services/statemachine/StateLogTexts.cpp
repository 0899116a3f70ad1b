/*
 * Builds the log line for a message a state could not handle, from the state's runtime type, the
 * machine's entity and the message text.
 */
#include "framework/services/statemachine/StateLogTexts.h"

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/TypeName.h"

namespace core {

std::string StateLogTexts::UnhandledMessage(const IStackState& state, const IStackStateMachine& stateMachine,
                                            std::string_view context) {
  // A machine without an entity still gets a full line, with an empty name in its place.
  const EntityPtr& entity = stateMachine.GetEntity();
  return fmt::format("Стейт {}, в стейт-машине {} получил сообщение ", platform::DynamicTypeName(state),
                     entity ? entity->ToString() : std::string()) +
         "с контекстом " + std::string(context) + ", которое не может быть обработано";
}

}  // namespace core
