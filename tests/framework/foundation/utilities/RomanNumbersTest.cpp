/*
 * Checks Roman numerals from 1 to 3999, including subtractive pairs such as CM, XC and IV in 1994;
 * numbers outside that range give an empty string.
 */
#include "framework/foundation/utilities/RomanNumbers.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(RomanNumbersTest, Numerals) {
  const struct {
    std::int32_t number;
    const char* text;
  } cases[] = {
      {0, ""}, {-1, ""}, {4000, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {40, "XL"},
      {1994, "MCMXCIV"}, {3888, "MMMDCCCLXXXVIII"}, {3999, "MMMCMXCIX"},
  };
  for (const auto& c : cases) EXPECT_EQ(RomanNumbers::ToRoman(c.number), c.text) << c.number;
}

}  // namespace
}  // namespace core
