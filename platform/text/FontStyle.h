#pragma once

#include <cstdint>

namespace platform {

// The faces a family offers; the data names fonts by family and style.
enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1 };

}  // namespace platform
