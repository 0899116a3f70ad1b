#pragma once

namespace platform {

// SDL_ttf is started once, on the first font, and stopped when the program ends.
class TtfRuntime {
 public:
  // Raises InvalidOperationException when the library cannot start.
  static void Ensure();
};

}  // namespace platform
