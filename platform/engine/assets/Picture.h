#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/assets/DataAsset.h"

namespace platform {

// A picture of the designer data: a PNG file in the resources folder, named by its location there.
// At this layer a picture is only its file; the renderer decodes it.
class Picture final : public DataAsset {
 public:
  // The folder of the data folder that locations are relative to.
  static constexpr std::string_view ResourcesFolder = "resources";

  Picture(std::string location, std::filesystem::path file) : location_(std::move(location)), file_(std::move(file)) {}

  // The picture at the location in the running engine's resources folder; nothing when the location is
  // refused (DataFolder) or no file is there.
  static std::shared_ptr<Picture> AtLocation(std::string_view location);

  const std::string& Location() const { return location_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::string location_;
  std::filesystem::path file_;
};

}  // namespace platform
