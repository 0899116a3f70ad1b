#pragma once

#include <string>
#include <string_view>

#include "platform/engine/application/CommandLineOptions.h"

namespace platform {

// The executable's window: opens the SdlApplication the command line asks for (a window, or a
// screenshot without a display), gives the game an event system with its input module and the touch
// gestures (kept across scene loads), loads the first scene of the data folder's scene files and runs
// until quit. Errors are written to stderr; answers the exit code: 1 for designer data that is not
// JSON or a scene that cannot be used, with the one message naming file, line and field.
class GameWindow {
 public:
  static int Run(const CommandLineOptions& options, const std::string& title, std::string_view firstScene);
};

}  // namespace platform
