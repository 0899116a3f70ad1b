// Replays a fuzz corpus through the save-stream harness, so the normal build checks every committed input.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "fuzz/SaveStreamFuzzInput.h"
#include "platform/core/FileSystem.h"

int main(int argc, char** argv) {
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
      fuzzing::RunSaveStreamInput(platform::FileSystem::ReadAllBytes(input));
      ++replayed;
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  // An empty corpus means the replay checked nothing.
  return replayed > 0 ? 0 : 1;
}
