#pragma once

#include <cstdint>

namespace core {

// The one number a version is compared by: major * 10000 + minor * 100 + build. With minor and build
// kept within 0 to 99, comparing numbers orders versions by major, then minor, then build.
class VersionNumber {
 public:
  // No clamping; wraps like 32-bit arithmetic for values far outside the limits.
  static constexpr std::int32_t Of(std::int32_t major, std::int32_t minor, std::int32_t build) {
    const std::uint32_t number = static_cast<std::uint32_t>(major) * 10000u + static_cast<std::uint32_t>(minor) * 100u +
                                 static_cast<std::uint32_t>(build);
    return static_cast<std::int32_t>(number);
  }

  // A save is read only by an application of the same version or a newer one.
  static constexpr bool IsCompatibleSaveVersion(std::int32_t runningVersion, std::int32_t saveVersion) {
    return runningVersion >= saveVersion;
  }
};

}  // namespace core
