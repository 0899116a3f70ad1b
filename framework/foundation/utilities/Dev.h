#pragma once

#include <string_view>

namespace core {

// Shortcuts to the engine log.
class Dev {
 public:
  static void Log(std::string_view message);
  static void LogError(std::string_view message);
};

}  // namespace core
