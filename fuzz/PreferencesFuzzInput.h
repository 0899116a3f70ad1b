#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

// Reads the bytes as a preferences file. Whatever was kept must be written and read back to the same
// values with no problem, and a file read with no problem must keep every value as it is written
// again (aborts if not).
void RunPreferencesInput(std::span<const std::uint8_t> bytes);

}  // namespace fuzzing
