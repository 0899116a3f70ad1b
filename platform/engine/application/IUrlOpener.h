#pragma once

#include <string>

namespace platform {

// Hands an address to the system (a browser, a store). Receives only addresses that
// ApplicationServices::OpenUrl has checked.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
