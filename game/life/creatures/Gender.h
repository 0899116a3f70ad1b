#pragma once

#include <cstdint>

namespace project {

// Saved as one byte. Avatar sets read the value as bits (Male | Female offers a set to both).
enum class Gender : std::uint8_t {
  None = 0,
  Male = 1,
  Female = 2,
};

// True when the two share at least one gender bit.
constexpr bool SharesGender(Gender a, Gender b) {
  return (static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b)) != 0;
}

}  // namespace project
