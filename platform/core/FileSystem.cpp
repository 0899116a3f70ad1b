#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

std::string Describe(const std::filesystem::path& path, const char* what) {
  return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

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

void FileSystem::WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw IOException(Describe(temp, "Cannot create"));
  try {
    WriteFully(fd, bytes, temp);
    if (::fsync(fd) != 0) throw IOException(Describe(temp, "Cannot flush"));
  } catch (...) {
    ::close(fd);
    std::filesystem::remove(temp);
    throw;
  }
  if (::close(fd) != 0) {
    std::filesystem::remove(temp);
    throw IOException(Describe(temp, "Cannot close"));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string message = Describe(path, "Cannot replace");
    std::filesystem::remove(temp);
    throw IOException(message);
  }
  SyncFolderOf(path);
}

}  // namespace platform
