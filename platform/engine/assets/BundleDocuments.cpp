#include "platform/engine/assets/BundleDocuments.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

namespace platform {

namespace {

struct ParsedFile {
  std::vector<std::uint8_t> bytes;
  std::shared_ptr<const nlohmann::json> document;
};

// A handful of bundles is all a game has; tests write many small ones, so the cache starts over
// rather than grow without end.
constexpr std::size_t MaxKeptFiles = 32;

std::mutex cacheMutex;
std::map<std::filesystem::path, ParsedFile> cache;

}  // namespace

std::shared_ptr<const nlohmann::json> BundleDocuments::Parse(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(file);
  {
    std::lock_guard lock(cacheMutex);
    const auto found = cache.find(file);
    // Comparing the bytes, not the write time, because a file rewritten within one clock tick keeps it.
    if (found != cache.end() && found->second.bytes == bytes) return found->second.document;
  }
  std::shared_ptr<const nlohmann::json> document;
  try {
    document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(bytes.begin(), bytes.end()));
  } catch (const nlohmann::json::parse_error& error) {
    throw FormatException(file.string() + " is not JSON: " + error.what());
  }
  std::lock_guard lock(cacheMutex);
  if (cache.size() >= MaxKeptFiles) cache.clear();
  cache[file] = ParsedFile{std::move(bytes), document};
  return document;
}

}  // namespace platform
