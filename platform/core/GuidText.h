#pragma once

#include <string>

namespace platform {

// New random identifiers in the 32-hexadecimal-digit form without separators (lower case).
class GuidText {
 public:
  // A version-4 random GUID from the system's random device.
  static std::string NewN();
};

}  // namespace platform
