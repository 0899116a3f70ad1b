#pragma once

#include <filesystem>

#include "platform/engine/application/CommandLineOptions.h"

namespace platform {

// The two folders the application works with.
struct ApplicationFolders {
  // Where saves and preferences are written.
  std::filesystem::path persistentDataPath;
  // Where the application's own data (designer data, asset bundles) is read from.
  std::filesystem::path dataPath;

  // The command line's folders, else the defaults: the data folder "data" beside the executable, the
  // persistent folder "LifeSim" under $XDG_DATA_HOME, or under ~/.local/share, or else "user" beside
  // the executable.
  static ApplicationFolders Resolve(const CommandLineOptions& options, const std::filesystem::path& executablePath);
};

}  // namespace platform
