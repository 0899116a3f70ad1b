#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// What the application's command line says about its folders:
//   --data-dir PATH  (or --data-dir=PATH)  the application data folder (designer data, read-only)
//   --user-dir PATH  (or --user-dir=PATH)  the persistent data folder (saves, preferences)
//   --no-analytics                         design events are not recorded
//   --cloud-dir PATH (or --cloud-dir=PATH) a local folder standing in for the platform's saved games;
//                                          without it nobody signs in to the game services
// Other arguments are kept, in order, for whoever reads them.
struct CommandLineOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> userDir;
  bool noAnalytics = false;
  std::optional<std::filesystem::path> cloudDir;
  std::vector<std::string> otherArguments;

  // The arguments after the program name. A flag without a value, or with an empty one, raises
  // ArgumentException; a repeated flag takes its last value.
  static CommandLineOptions Parse(std::span<const std::string> arguments);
  static CommandLineOptions Parse(int argc, const char* const* argv);
};

}  // namespace platform
