#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// What an asset is decoded from: a data file, or a JSON value that another file holds inline (an asset
// written into its database row or its bundle). The origin names it in messages.
class AssetSource {
 public:
  // The location is the asset's path relative to its folder, as designer data names it.
  static AssetSource FromFile(std::filesystem::path file, std::string location);
  static AssetSource FromJson(nlohmann::json value, std::string origin);
  // An inline value that stands in a file at a JSON pointer ("/assets/Npc/asset"), so a message about
  // it can name the file's line.
  static AssetSource FromJsonIn(nlohmann::json value, std::string origin, std::filesystem::path file, std::string pointer);

  const std::string& Origin() const { return origin_; }
  // The location of a file source; empty for an inline one.
  const std::string& Location() const { return location_; }
  bool IsFile() const { return file_.has_value(); }
  // The file the data stands in (itself, or the one holding the inline value), if known, and where in it.
  const std::optional<std::filesystem::path>& TextFile() const { return textFile_; }
  const std::string& Pointer() const { return pointer_; }

  // The parsed JSON; a file that is not JSON raises FormatException naming the origin.
  const nlohmann::json& Json() const;
  // The file's bytes; for an inline value, the UTF-8 bytes of a JSON string or the text of any other
  // value. An unreadable file raises IOException.
  std::vector<std::uint8_t> Bytes() const;

 private:
  std::string origin_;
  std::string location_;
  std::optional<std::filesystem::path> file_;
  std::optional<std::filesystem::path> textFile_;
  std::string pointer_;
  mutable std::optional<nlohmann::json> json_;
};

}  // namespace platform
