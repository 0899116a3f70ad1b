#pragma once

#include <cstdint>

namespace project {

// Show: counts in both modes (decides whether an option is listed); Block: only in full mode (whether
// it can be taken); Price: as Block, and listed as the option's cost.
enum class RestrictionType : std::int32_t { Show = 0, Block = 1, Price = 2 };

}  // namespace project
