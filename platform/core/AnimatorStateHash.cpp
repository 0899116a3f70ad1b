/*
 * Folds a name's bytes into one 32-bit number with wrapping unsigned multiplication.
 */
#include "platform/core/AnimatorStateHash.h"

namespace platform {

std::int32_t AnimatorStateHash::Of(std::string_view stateName) {
  std::uint32_t hash = 2166136261u;
  for (const char c : stateName) {
    // The cast stops bytes above 0x7F from sign-extending into the upper bits.
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace platform
