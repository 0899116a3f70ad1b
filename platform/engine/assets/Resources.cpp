/*
 * Finds a location's file in the resources folder and decodes it as the named type, handing the
 * decoder both the resolved file and the location asked for.
 */
#include "platform/engine/assets/Resources.h"

#include <system_error>

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/DataFolder.h"

namespace platform {

std::shared_ptr<EngineObject> Resources::Load(std::string_view location, std::string_view typeName) {
  const auto file = DataFolder::Resolve(Folder, location);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return nullptr;
  return AssetTypes::Decode(typeName, AssetSource::FromFile(*file, std::string(location)));
}

}  // namespace platform
