#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/objects/EngineObject.h"

namespace platform {

// The engine's resources folder: the folder "resources" of the data folder, whose files are assets
// named by their location there.
class Resources {
 public:
  static constexpr std::string_view Folder = "resources";

  // The asset in the file at the location, decoded as the asset type (AssetTypes). Nothing when the
  // location is refused (DataFolder), no file is there, or the file does not decode (reported with
  // the file).
  static std::shared_ptr<EngineObject> Load(std::string_view location, std::string_view typeName);
};

}  // namespace platform
