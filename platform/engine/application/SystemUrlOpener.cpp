/*
 * Starts a handler process for an address and keeps its process id until waitpid shows it is gone.
 * Opening, counting and destruction sweep that list first, without blocking.
 */
#include "platform/engine/application/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

SystemUrlOpener::~SystemUrlOpener() { CollectEnded(); }

void SystemUrlOpener::CollectEnded() {
  std::erase_if(running, [](pid_t child) {
    int status = 0;
    pid_t answer = 0;
    // WNOHANG gives 0 at once while the child runs. An interrupted call is retried, because its -1
    // would otherwise drop a live child from the list.
    while ((answer = ::waitpid(child, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    // Ended (collected now) or no longer ours to wait for.
    return answer != 0;
  });
}

std::size_t SystemUrlOpener::RunningHandlers() {
  CollectEnded();
  return running.size();
}

void SystemUrlOpener::Open(const std::string& url) {
  CollectEnded();
  // posix_spawnp takes non-const char pointers, hence the local copies.
  std::string name = program;
  std::string address = url;
  char* arguments[] = {name.data(), address.data(), nullptr};
  pid_t child = 0;
  const int failure = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (failure != 0) {
    Log::Error("Cannot start " + program + ": " + std::strerror(failure));
    return;
  }
  running.push_back(child);
}

}  // namespace platform
