#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/engine/application/IUrlOpener.h"

namespace platform {

// Opens the address with the desktop's handler (xdg-open, or the program given). The address goes to
// it as one argument, never through a shell. Open does not wait for the handler, which may run as
// long as the browser it starts: the frame loop goes on drawing. Handlers that have ended are
// collected at the next Open and when the opener goes, so none is left behind as a zombie.
class SystemUrlOpener final : public IUrlOpener {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open") : program(std::move(program)) {}
  ~SystemUrlOpener() override;
  SystemUrlOpener(const SystemUrlOpener&) = delete;
  SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

  void Open(const std::string& url) override;
  // Handlers started and not yet seen to end.
  std::size_t RunningHandlers();

 private:
  void CollectEnded();

  std::string program;
  std::vector<pid_t> running;
};

}  // namespace platform
