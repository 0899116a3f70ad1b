#pragma once

#include <cstdint>

namespace project {

// The bound a stat effect puts on the stat's new value.
enum class RestrictResultValueType : std::int32_t { None = 0, Min = 1, Max = 2, Both = 3 };

}  // namespace project
