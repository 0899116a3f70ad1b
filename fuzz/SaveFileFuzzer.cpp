/*
 * Hands each generated input to the save file checks.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/SaveFileFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::RunSaveFileInput({data, size});
  return 0;
}
