/*
 * Names a machine by its dynamic type, so implementations need no override.
 */
#include "framework/services/statemachine/IStackStateMachine.h"

#include "platform/core/TypeName.h"

namespace core {

std::string IStackStateMachine::ToString() const { return platform::DynamicTypeName(*this); }

}  // namespace core
