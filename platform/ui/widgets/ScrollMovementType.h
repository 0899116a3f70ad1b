#pragma once

#include <cstdint>

namespace platform {

// How far content may leave its viewport: freely, springing back (elastic), or not at all.
enum class ScrollMovementType : std::uint8_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

}  // namespace platform
