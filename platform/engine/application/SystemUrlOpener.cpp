#include "platform/engine/application/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

void SystemUrlOpener::Open(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  const int failure = ::posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ);
  if (failure != 0) {
    Log::Error(std::string("Cannot start xdg-open: ") + std::strerror(failure));
    return;
  }
  // xdg-open hands the address on and ends at once; waiting keeps no finished process behind.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace platform
