#pragma once

#include "platform/engine/application/IUrlOpener.h"

namespace platform {

// Opens the address with the desktop's handler (xdg-open). The address goes to it as one argument,
// never through a shell.
class SystemUrlOpener final : public IUrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace platform
