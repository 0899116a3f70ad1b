#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class FileSystem {
 public:
  // The whole file; a missing file raises FileNotFoundException, a failed read IOException.
  static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
  // At most the first maxBytes bytes of the file, for readers that need only its head; raises as
  // ReadAllBytes.
  static std::vector<std::uint8_t> ReadFirstBytes(const std::filesystem::path& path, std::size_t maxBytes);

  // Replaces the file in one step: the bytes go to a temporary file beside it, which is flushed and
  // renamed over the target, and the folder is synced, so a crash leaves either the old file or the
  // new one, never half of one. Each write has its own temporary name ("<file>.<pid>-<n>.tmp"), so
  // two writers never share one. Raises IOException (or filesystem_error) and leaves no temporary file.
  static void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  // Keeps a file that could not be read as "<file>.damaged" beside it, replacing an older such copy, so
  // the fresh file written in its place loses nothing for good. A file that cannot even be read is
  // moved there instead. Answers the copy's path; raises IOException when neither works or the path
  // is not a file.
  static std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path);

  // True for a name that WriteAllBytesAtomic gives its temporary files.
  static bool IsTemporaryFileName(std::string_view fileName);
  // Removes the temporary files of interrupted writes in the folder and its subfolders; answers how
  // many. Only for a folder no other process writes into.
  static int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);
};

}  // namespace platform
