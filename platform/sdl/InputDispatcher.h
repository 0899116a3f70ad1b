#pragma once

#include "platform/sdl/InputAction.h"

namespace platform {

// Hands input actions to their receivers: pointer actions to the current event system's input module,
// gestures to the current touch gestures, the back button to BackKey, typing to TextInput, focus, pause
// and quit to the running engine's application services. Receivers that do not exist are skipped.
class InputDispatcher {
 public:
  static void Apply(const InputAction& action);
};

}  // namespace platform
