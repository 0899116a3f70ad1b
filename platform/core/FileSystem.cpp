/*
 * Reads whole files or their heads, and replaces files through a temporary file that is written,
 * synced and renamed over the target. The order of those steps is what keeps the target whole, and
 * each failure before the rename removes the temporary file. Keeping a damaged copy builds on the
 * same read and write paths. The cleanup recognises leftovers purely by the name pattern that the
 * writer produces, so the two must change together.
 */
#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

// Reads errno, so it must run straight after the failing call, before a close or unlink can
// overwrite the value.
std::string Describe(const std::filesystem::path& path, const char* what) {
  return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

// A single write may take fewer bytes than asked: of 10 bytes it may take 4, and the next pass
// then offers the remaining 6. A call interrupted by a signal is repeated.
void WriteFully(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IOException(Describe(path, "Cannot write"));
    }
    written += static_cast<std::size_t>(n);
  }
}

// The rename is durable only once the folder's entry is on disk. A folder that cannot be synced
// still holds the whole new file or the whole old one, so a failure here is not an error.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The third write of process 812, to "save.json", gets "save.json.812-3.tmp". Staying in the
// target's folder lets the rename work within one file system, and the atomic counter keeps
// threads apart.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  static std::atomic<std::uint64_t> writes{0};
  std::filesystem::path temp = path;
  temp += "." + std::to_string(::getpid()) + "-" + std::to_string(writes.fetch_add(1) + 1) + ".tmp";
  return temp;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw FileNotFoundException("Could not find file '" + path.string() + "'");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("Cannot open '" + path.string() + "'");
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(in.tellg());
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes(size);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    throw IOException("Cannot read '" + path.string() + "'");
  return bytes;
}

std::vector<std::uint8_t> FileSystem::ReadFirstBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw FileNotFoundException("Could not find file '" + path.string() + "'");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("Cannot open '" + path.string() + "'");
  std::vector<std::uint8_t> bytes(maxBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
  // A file shorter than maxBytes sets the end and fail flags but not bad, so it is no error. With
  // maxBytes 4096 and a 100-byte file, gcount is 100 and the buffer shrinks to that.
  if (in.bad()) throw IOException("Cannot read '" + path.string() + "'");
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void FileSystem::WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temp = TemporaryPathFor(path);
  // O_EXCL makes the open fail if the name already exists, rather than writing into another file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw IOException(Describe(temp, "Cannot create"));
  try {
    WriteFully(fd, bytes, temp);
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete contents.
    if (::fsync(fd) != 0) throw IOException(Describe(temp, "Cannot flush"));
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    // The message is built before unlink, which may change errno.
    const std::string message = Describe(temp, "Cannot close");
    ::unlink(temp.c_str());
    throw IOException(message);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string message = Describe(path, "Cannot replace");
    ::unlink(temp.c_str());
    throw IOException(message);
  }
  SyncFolderOf(path);
}

std::filesystem::path FileSystem::KeepDamagedCopy(const std::filesystem::path& path) {
  std::filesystem::path copy = path;
  copy += ".damaged";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw IOException("'" + path.string() + "' is not a file to keep");
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadAllBytes(path);
  } catch (const std::exception&) {
    // Renaming needs no read access to the contents. Unlike the copy below, it leaves nothing at
    // the original path.
    if (::rename(path.c_str(), copy.c_str()) != 0) throw IOException(Describe(copy, "Cannot move the damaged file to"));
    SyncFolderOf(copy);
    return copy;
  }
  WriteAllBytesAtomic(copy, bytes);
  return copy;
}

// For "save.json.812-3.tmp" the suffix is cut, the last dot gives the stamp "812-3", and both
// sides of its first dash must be digits. ".812-3.tmp" is refused because no target name precedes
// the stamp.
bool FileSystem::IsTemporaryFileName(std::string_view fileName) {
  constexpr std::string_view suffix = ".tmp";
  if (fileName.size() <= suffix.size() || !fileName.ends_with(suffix)) return false;
  fileName.remove_suffix(suffix.size());
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view stamp = fileName.substr(dot + 1);
  const std::size_t dash = stamp.find('-');
  return dash != std::string_view::npos && AllDigits(stamp.substr(0, dash)) && AllDigits(stamp.substr(dash + 1));
}

int FileSystem::RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) {
  // Paths are gathered first so that the walk never runs over a folder whose entries are being
  // deleted. A missing folder or a failed step ends the walk without raising, and what was found
  // until then is still removed.
  std::vector<std::filesystem::path> leftovers;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error); !error && it != std::filesystem::recursive_directory_iterator();
       it.increment(error)) {
    std::error_code kindError;
    if (it->is_regular_file(kindError) && IsTemporaryFileName(it->path().filename().string())) leftovers.push_back(it->path());
  }
  int removed = 0;
  for (const auto& file : leftovers) {
    std::error_code removeError;
    if (std::filesystem::remove(file, removeError)) ++removed;
  }
  return removed;
}

}  // namespace platform
