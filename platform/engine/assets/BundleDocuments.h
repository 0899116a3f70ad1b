#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

namespace platform {

// The parsed JSON of bundle files, kept by file while its bytes stay the same. The asset loader opens a
// bundle for every asset it reads from an unopened bundle and closes it again, so without this every
// read parses the whole file once more.
class BundleDocuments {
 public:
  // The file's parsed JSON; a file that is not JSON raises FormatException naming it.
  static std::shared_ptr<const nlohmann::json> Parse(const std::filesystem::path& file);
};

}  // namespace platform
