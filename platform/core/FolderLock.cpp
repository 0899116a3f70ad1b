/*
 * Takes the claim with a non-blocking flock on a file in the folder and holds it for as long as
 * the returned object keeps the descriptor open.
 */
#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

std::unique_ptr<FolderLock> FolderLock::TryAcquire(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / FileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw IOException("Cannot open '" + file.string() + "': " + std::strerror(errno));
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // close may change errno, so the reason is saved first.
    const int failure = errno;
    ::close(fd);
    if (failure == EWOULDBLOCK) return nullptr;
    throw IOException("Cannot lock '" + file.string() + "': " + std::strerror(failure));
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing releases the lock; the lock file itself stays in the folder.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace platform
