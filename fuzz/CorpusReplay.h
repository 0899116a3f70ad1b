#pragma once

#include <cstdint>
#include <span>

namespace fuzzing {

// Runs every file of the given folders (or the given files) through the harness; 1 when none was run,
// since an empty corpus checks nothing.
int ReplayCorpus(int argc, char** argv, void (*harness)(std::span<const std::uint8_t>));

}  // namespace fuzzing
