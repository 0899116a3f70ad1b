/*
 * Hands each generated input to the preferences round trip.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/PreferencesFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::RunPreferencesInput({data, size});
  return 0;
}
