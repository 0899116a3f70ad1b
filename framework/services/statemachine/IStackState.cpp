/*
 * Names a state by its dynamic type, so subclasses need no override.
 */
#include "framework/services/statemachine/IStackState.h"

#include "platform/core/TypeName.h"

namespace core {

std::string IStackState::ToString() const { return platform::DynamicTypeName(*this); }

}  // namespace core
