#pragma once

#include <cstdint>
#include <string>

namespace core {

class RomanNumbers {
 public:
  // 1 to 3999 as a Roman numeral (1994 gives MCMXCIV); the empty text for anything else.
  static std::string ToRoman(std::int32_t number);
};

}  // namespace core
