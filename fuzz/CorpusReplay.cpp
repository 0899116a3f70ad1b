// Replays a fuzz corpus through a harness, so the normal build checks every committed input.
#include "fuzz/CorpusReplay.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/core/FileSystem.h"

namespace fuzzing {

int ReplayCorpus(int argc, char** argv, void (*harness)(std::span<const std::uint8_t>)) {
  int replayed = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i]))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.emplace_back(argv[i]);
    }
    for (const auto& input : inputs) {
      harness(platform::FileSystem::ReadAllBytes(input));
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  return replayed > 0 ? 0 : 1;
}

}  // namespace fuzzing
