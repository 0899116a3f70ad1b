/*
 * Tells which button a pointer event carries; PointerEventData starts with Left.
 */
#pragma once

#include <cstdint>

namespace platform {

enum class PointerButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

}  // namespace platform
