#pragma once

#include <string>
#include <vector>

#include "platform/engine/application/IUrlOpener.h"

namespace platform {

// Keeps the addresses it is asked to open; tests install it instead of the system opener.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  void Open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
