#pragma once

namespace platform {

// The drawable size in pixels that the UI lays out for: the window's (high-DPI included) in the back
// end, any size a test chooses. Portrait phone size until someone sets it.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace platform
