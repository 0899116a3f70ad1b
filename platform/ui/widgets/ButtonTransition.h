#pragma once

#include <cstdint>

namespace platform {

// What a button itself does per state: nothing, or tint its target graphic.
enum class ButtonTransition : std::uint8_t { None = 0, ColorTint = 1 };

}  // namespace platform
