#pragma once

#include <cstdint>

namespace platform {

// The keys that edit a text field rather than type into it.
enum class EditKey : std::uint8_t { Backspace, Delete, Left, Right, Home, End, Submit };

}  // namespace platform
