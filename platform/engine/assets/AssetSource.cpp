/*
 * Gives decoders one view of asset data, whether it is a file of its own or a JSON value inside
 * another file. A file source starts with file_ set and json_ empty, an inline one the other way
 * round, and the readers tell them apart by that. Parsed JSON is kept, so repeated Json calls
 * return the same object.
 */
#include "platform/engine/assets/AssetSource.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

namespace platform {

AssetSource AssetSource::FromFile(std::filesystem::path file, std::string location) {
  AssetSource source;
  source.origin_ = file.string();
  source.location_ = std::move(location);
  // Copied before the next line moves the path away.
  source.textFile_ = file;
  source.file_ = std::move(file);
  return source;
}

AssetSource AssetSource::FromJson(nlohmann::json value, std::string origin) {
  AssetSource source;
  source.origin_ = std::move(origin);
  source.json_ = std::move(value);
  return source;
}

AssetSource AssetSource::FromJsonIn(nlohmann::json value, std::string origin, std::filesystem::path file, std::string pointer) {
  // file_ stays empty, so the source still counts as inline; the file and pointer serve to place
  // messages.
  AssetSource source = FromJson(std::move(value), std::move(origin));
  source.textFile_ = std::move(file);
  source.pointer_ = std::move(pointer);
  return source;
}

const nlohmann::json& AssetSource::Json() const {
  // Empty here means a file source not yet parsed. When parsing fails json_ stays empty, and a
  // later call reads the file again.
  if (!json_) {
    const std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(*file_);
    try {
      json_ = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::parse_error& error) {
      throw FormatException(origin_ + " is not JSON: " + error.what());
    }
  }
  return *json_;
}

std::vector<std::uint8_t> AssetSource::Bytes() const {
  if (file_) return FileSystem::ReadAllBytes(*file_);
  // A JSON string gives its content without quotes, so "abc" is 3 bytes; an object is written out
  // as JSON text.
  const std::string text = json_->is_string() ? json_->get<std::string>() : json_->dump();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace platform
