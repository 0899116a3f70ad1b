#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

// Reads the bytes as designer JSON through each reader the game has for it: as a template, as a
// bundle (every asset in it decoded by its type: blueprints, settings records, localization), and as
// a blueprint. Text that is not JSON goes through the message that names its line and field. The
// positions of a parsed text must name every value of the document (aborts if not). Refusals of
// broken input (exceptions) are the expected outcome.
void RunDesignerJsonInput(std::span<const std::uint8_t> bytes);

}  // namespace fuzzing
