#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

// Reads the bytes as a save: header, meta entity, dimension. A stream that reads is initialized the way
// the load flow does it, then saved; those bytes must read and save again to themselves (aborts if not).
// Refusals of broken input (exceptions) are the expected outcome and end the run quietly.
void RunSaveStreamInput(std::span<const std::uint8_t> bytes);

}  // namespace fuzzing
