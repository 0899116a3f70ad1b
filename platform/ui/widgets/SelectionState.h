#pragma once

#include <cstdint>

namespace platform {

// The look a button shows: disabled when it cannot be used, pressed while held with the pointer over
// it, selected after a press until another object is pressed, highlighted while the pointer is over it.
enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

}  // namespace platform
