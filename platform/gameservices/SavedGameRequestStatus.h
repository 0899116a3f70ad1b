#pragma once

#include <cstdint>

namespace platform {

// The answer of every saved-games request: the services' own values.
enum class SavedGameRequestStatus : std::int32_t {
  Success = 1,
  TimeoutError = -1,
  InternalError = -2,
  AuthenticationError = -3,
  BadInputError = -4,
};

}  // namespace platform
