#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// How the desktop window opens: its title and size in screen points; with a screenshot file, on SDL's
// offscreen driver with the software renderer, for the given number of frames and then until the
// given seconds of real time have passed since the first frame.
struct SdlWindowOptions {
  std::string title = "LifeSim";
  int width = 540;
  int height = 960;
  std::optional<std::filesystem::path> screenshot;
  int frames = 3;
  double seconds = 0;
};

}  // namespace platform
