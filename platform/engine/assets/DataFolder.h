#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/objects/EngineObject.h"

namespace platform {

// The one way from a location written in designer data to a file: designer data may name only files
// inside the application's data folder.
class DataFolder {
 public:
  // dataFolder / subfolder / location; nothing when the location is empty, absolute, holds a ".."
  // segment or a NUL, or when the path leads, through symbolic links, outside the data folder.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& dataFolder,
                                                      std::string_view subfolder, std::string_view location);
  // The running engine's data folder (ApplicationServices::DataPath).
  static std::optional<std::filesystem::path> Resolve(std::string_view subfolder, std::string_view location);

  // The asset in the running engine's data-folder file at the location, decoded as the type, for data
  // the program cannot run without: a refused location, a missing file or data that does not decode
  // raise (FileNotFoundException, FormatException or the decoder's error).
  static std::shared_ptr<EngineObject> ReadAsset(std::string_view location, std::string_view typeName);
};

}  // namespace platform
