#pragma once

#include <cstdint>

namespace core {

// Why a stream is written; carried by every stream header.
enum class SerializationIntention : std::int32_t {
  Default = 0,
  Clone = 1,
  File = 2,
  Custom = 3,
  Prefs = 4,
  TextAsset = 5,
};

}  // namespace core
