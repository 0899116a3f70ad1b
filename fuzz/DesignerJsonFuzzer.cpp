/*
 * Hands each generated input to the designer JSON checks.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/DesignerJsonFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::RunDesignerJsonInput({data, size});
  return 0;
}
