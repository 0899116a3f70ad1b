#pragma once

#include <cstdint>
#include <string>

namespace core {

// Short forms of large numbers with K and M, for money and action points on screen. Group separator
// "," and decimal point ".", whatever the device's language.
class KiloNumbers {
 public:
  // Below 10,000 (negatives included) the number itself grouped ("9,999"); 10,000 to 99,999 thousands
  // with at most one decimal ("12.3K"); to 9,999,999 whole thousands grouped ("9,999K"); to 99,999,999
  // millions with at most one decimal ("12.3M"); from 100,000,000 whole millions grouped ("2,147M").
  // The decimal is rounded half away from zero, on whole numbers, so no float rounding can creep in.
  static std::string KiloFormat(std::int32_t num);
  // The number truncated toward zero, then as above. Values beyond int32 saturate and NaN counts as 0.
  static std::string KiloFormat(float num);
  static std::string KiloFormat(double num);
  // "{0:N0}": the number rounded half away from zero to a whole number, digits grouped by three
  // ("57.6" is "58", "-1234.5" is "-1,235"); beyond int64 it saturates, NaN is "0", and no "-0".
  static std::string WholeGrouped(double num);
};

}  // namespace core
