#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

class FileSystem {
 public:
  // The whole file; a missing file raises FileNotFoundException, a failed read IOException.
  static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

  // Replaces the file in one step: the bytes go to a temporary file beside it, which is flushed and
  // renamed over the target, and the folder is synced, so a crash leaves either the old file or the
  // new one, never half of one.
  static void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};

}  // namespace platform
