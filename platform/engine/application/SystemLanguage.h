#pragma once

#include <cstdint>

namespace platform {

// The device's language. Values are kept in designer data: never renumber.
enum class SystemLanguage : std::int32_t {
  Unknown = 0,
  English = 1,
  Russian = 2,
  Ukrainian = 3,
  Belarusian = 4,
  German = 5,
  French = 6,
  Spanish = 7,
  Italian = 8,
  Portuguese = 9,
  Polish = 10,
  Turkish = 11,
  Dutch = 12,
  Swedish = 13,
  Norwegian = 14,
  Danish = 15,
  Finnish = 16,
  Czech = 17,
  Hungarian = 18,
  Romanian = 19,
  Greek = 20,
  Chinese = 21,
  Japanese = 22,
  Korean = 23,
  Arabic = 24,
  Hebrew = 25,
  Indonesian = 26,
  Vietnamese = 27,
  Thai = 28,
  Kazakh = 29,
};

}  // namespace platform
