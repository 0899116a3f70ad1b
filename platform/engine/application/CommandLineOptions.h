#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the application's command line says (parsed with CLI11; --help lists it):
//   --data-dir PATH      the application data folder (designer data, read-only)
//   --user-dir PATH      the persistent data folder (saves, preferences)
//   --no-analytics       design events are not recorded
//   --cloud-dir PATH     a local folder standing in for the platform's saved games; without it nobody
//                        signs in to the game services
//   --screenshot FILE    run --frames frames without a display and write the last one as PNG
//   --frames N           frames before the screenshot (1 or more, 3 by default)
//   --seconds S          with --screenshot, frames go on until S seconds of real time have passed (0)
//   --width W --height H the window's size in screen points (portrait 540 x 960 by default)
//   --help, --version
// Both "--flag value" and "--flag=value" work; a repeated flag takes its last value. Other arguments
// are kept, in order, for whoever reads them (the executable refuses them).
struct CommandLineOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> userDir;
  bool noAnalytics = false;
  std::optional<std::filesystem::path> cloudDir;
  std::optional<std::filesystem::path> screenshot;
  int frames = 3;
  double seconds = 0;
  int windowWidth = 540;
  int windowHeight = 960;
  std::vector<std::string> otherArguments;
  // Set for --help and --version: the text to print before exiting with success.
  std::optional<std::string> exitText;

  // The arguments after the program name. A flag without a value, with an empty one, or with a bad
  // number raises ArgumentException with the parser's message.
  static CommandLineOptions Parse(std::span<const std::string> arguments, std::string_view version = {});
  static CommandLineOptions Parse(int argc, const char* const* argv, std::string_view version = {});
};

}  // namespace platform
