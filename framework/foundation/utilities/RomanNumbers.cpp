/*
 * Converts whole numbers to Roman numerals greedily, from one table of values and symbols.
 */
#include "framework/foundation/utilities/RomanNumbers.h"

#include <array>
#include <string_view>
#include <utility>

namespace core {

std::string RomanNumbers::ToRoman(std::int32_t number) {
  if (number < 1 || number > 3999) return {};
  // The order must stay descending with the subtractive pairs in place: 9 meets IX before V, and
  // would otherwise come out as VIIII.
  static constexpr std::array<std::pair<std::int32_t, std::string_view>, 13> symbols{{
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
  }};
  std::string numeral;
  for (const auto& [value, symbol] : symbols) {
    while (number >= value) {
      numeral += symbol;
      number -= value;
    }
  }
  return numeral;
}

}  // namespace core
