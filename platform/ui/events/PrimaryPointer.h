#pragma once

namespace platform {

// The primary pointer button as the player presses it, before any module decides where the press
// goes (so restricted input does not hide it). The pointer module records each press of the left
// button; whoever watches asks during the next frame.
class PrimaryPointer {
 public:
  static void Press();
  // True during the first engine frame after a press.
  static bool WentDownThisFrame();
};

}  // namespace platform
