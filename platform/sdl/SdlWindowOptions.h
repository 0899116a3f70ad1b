#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// How the desktop window opens: its title and size in screen points; with a screenshot file, on SDL's
// offscreen driver with the software renderer, for the given number of frames and then until the
// given seconds of real time have passed since the first frame. The window is never smaller than the
// minimum (a larger size is asked for instead), which every start-up screen fits in either orientation.
struct SdlWindowOptions {
  static constexpr int MinimumWidth = 360;
  static constexpr int MinimumHeight = 360;

  std::string title = "LifeSim";
  int width = 540;
  int height = 960;
  std::optional<std::filesystem::path> screenshot;
  int frames = 3;
  double seconds = 0;
};

}  // namespace platform
