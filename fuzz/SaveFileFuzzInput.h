#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

// Puts the bytes where the autosave lives, beside a good backup, and runs the real load path: the
// rescan, the preferred save, the read with its patches, and on 101, 103 or 201 the fall-back to the
// next save, which must then load. A game that loads is saved again and must read back. The same
// bytes are then read as the application-state file. Aborts when an invariant breaks.
void RunSaveFileInput(std::span<const std::uint8_t> bytes);

}  // namespace fuzzing
