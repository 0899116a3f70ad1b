/*
 * Gives a picture only when the location resolves to a regular file in the resources folder; the
 * file is checked, not opened.
 */
#include "platform/engine/assets/Picture.h"

#include <system_error>

#include "platform/engine/assets/DataFolder.h"

namespace platform {

std::shared_ptr<Picture> Picture::AtLocation(std::string_view location) {
  const auto file = DataFolder::Resolve(ResourcesFolder, location);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return nullptr;
  return std::make_shared<Picture>(std::string(location), *file);
}

}  // namespace platform
