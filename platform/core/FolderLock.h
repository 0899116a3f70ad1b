#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// Claims a folder for one process: an exclusive lock on a lock file in it, which the system drops when
// the process ends however it ends, so a crash never leaves the folder claimed.
class FolderLock {
 public:
  static constexpr const char* FileName = "lifesim.lock";

  // The claim, or nothing when another process holds it; raises IOException when the lock file cannot
  // be made (the folder is made when missing).
  static std::unique_ptr<FolderLock> TryAcquire(const std::filesystem::path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}

  int fd_;
};

}  // namespace platform
