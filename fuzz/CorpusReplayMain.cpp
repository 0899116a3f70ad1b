// One executable replays every corpus: each replay links the whole game, so four would cost four links
// and four copies of it on disk.
#include <cstdio>
#include <string_view>

#include "fuzz/CorpusReplay.h"
#include "fuzz/DesignerJsonFuzzInput.h"
#include "fuzz/PreferencesFuzzInput.h"
#include "fuzz/SaveFileFuzzInput.h"
#include "fuzz/SaveStreamFuzzInput.h"

namespace {

struct Harness {
  std::string_view name;
  void (*run)(std::span<const std::uint8_t>);
};

constexpr Harness kHarnesses[] = {
    {"save_stream", &fuzzing::RunSaveStreamInput},
    {"save_file", &fuzzing::RunSaveFileInput},
    {"preferences", &fuzzing::RunPreferencesInput},
    {"designer_json", &fuzzing::RunDesignerJsonInput},
};

}  // namespace

// corpus_replay HARNESS PATH...
int main(int argc, char** argv) {
  if (argc >= 2) {
    for (const Harness& harness : kHarnesses)
      if (harness.name == argv[1]) return fuzzing::ReplayCorpus(argc - 1, argv + 1, harness.run);
  }
  std::fprintf(stderr, "usage: corpus_replay save_stream|save_file|preferences|designer_json PATH...\n");
  return 2;
}
