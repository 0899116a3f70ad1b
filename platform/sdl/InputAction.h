#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EditKey.h"
#include "platform/ui/events/PointerButton.h"

namespace platform {

enum class InputActionKind : std::uint8_t {
  PointerDown,
  PointerMove,
  PointerUp,
  PointerLeave,
  Scroll,
  SwipeStart,
  Swipe,
  SwipeEnd,
  Pinch,
  PinchEnd,
  Back,
  FocusChanged,
  PauseChanged,
  Quit,
  Resized,
  TextInput,
  Edit,
};

// One thing the window's input means for the program, in screen pixels with the origin at the bottom
// left. Pinch amounts are the change of the fingers' distance (positive: opening). Typed text is UTF-8.
struct InputAction {
  InputActionKind kind = InputActionKind::PointerMove;
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 startPosition;
  Vector2 delta;
  float amount = 0;
  int touchCount = 0;
  bool flag = false;
  std::string text;
  EditKey editKey = EditKey::Backspace;

  bool operator==(const InputAction&) const = default;
};

}  // namespace platform
