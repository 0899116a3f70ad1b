/*
 * Hands each generated input to the save stream checks.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/SaveStreamFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::RunSaveStreamInput({data, size});
  return 0;
}
