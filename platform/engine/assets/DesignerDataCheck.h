#pragma once

#include <filesystem>

namespace platform {

// The start's check of the designer data as a whole: the game reads most files only when it first
// needs them, and a file that is not JSON must stop the start, not a game hours later.
class DesignerDataCheck {
 public:
  // Every ".json" file under the folder parses; the first that does not raises FormatException in
  // DesignerDataError's form, naming file, line and field.
  static void RequireParsableJson(const std::filesystem::path& dataFolder);
};

}  // namespace platform
