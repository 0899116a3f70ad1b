#pragma once

#include <cstdint>
#include <functional>

namespace core {

// The running application's version number (major * 10000 + minor * 100 + build) for stream headers.
// The framework cannot see the application root, so the root installs its source here at start-up.
class RunningVersion {
 public:
  static constexpr std::int32_t DefaultVersion = 10000;

  static std::int32_t Get();
  static void Set(std::int32_t version);
  // A source asked on every read, such as the versions controller; an empty source falls back to Set's value.
  static void SetSource(std::function<std::int32_t()> source);
};

}  // namespace core
