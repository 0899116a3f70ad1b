#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The number an animator knows a state by, made from its name; the same on every machine.
class AnimatorStateHash {
 public:
  // 32-bit FNV-1a over the name's UTF-8 bytes, as a signed number.
  static std::int32_t Of(std::string_view stateName);
};

}  // namespace platform
