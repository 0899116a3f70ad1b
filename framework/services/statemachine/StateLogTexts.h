#pragma once

#include <string>
#include <string_view>

namespace core {

class IStackState;
class IStackStateMachine;

// The log texts the state bases share.
class StateLogTexts {
 public:
  // A message that an interruptible or internal state has no answer for.
  static std::string UnhandledMessage(const IStackState& state, const IStackStateMachine& stateMachine,
                                      std::string_view context);
};

}  // namespace core
