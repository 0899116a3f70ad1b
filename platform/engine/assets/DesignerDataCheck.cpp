/*
 * Parses the JSON files under a folder and raises at the first that fails. It works in three
 * steps: collect the paths, sort them, then read and parse in that order, discarding the parsed
 * documents.
 */
#include "platform/engine/assets/DesignerDataCheck.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/engine/assets/DesignerDataError.h"

namespace platform {

void DesignerDataCheck::RequireParsableJson(const std::filesystem::path& dataFolder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(dataFolder, error); !error && it != std::filesystem::recursive_directory_iterator();
       it.increment(error)) {
    std::error_code kindError;
    // The extension is compared exactly, so "a.JSON" is passed over. An entry whose kind cannot be
    // determined counts as no regular file.
    if (it->is_regular_file(kindError) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // The same file is named first on every machine.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::vector<std::uint8_t> bytes;
    try {
      bytes = FileSystem::ReadAllBytes(file);
    } catch (const std::exception& failure) {
      // An unreadable file has no text to count lines in, so the message names just the file.
      throw FormatException(file.string() + ": cannot be read: " + failure.what());
    }
    // A view into bytes, which must outlive it; the error below needs the same text to work out
    // the line.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
      (void)nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& failure) {
      throw DesignerDataError::NotJson(file.string(), text, failure);
    }
  }
}

}  // namespace platform
