/*
 * Checks number formatting for display through tables of inputs and expected texts. KiloFormat
 * shortens large numbers with K or M and first brings real numbers into the int32 range, while
 * WholeGrouped rounds a double to a whole number and writes out all its digits with commas.
 */
#include "framework/foundation/utilities/KiloNumbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

TEST(KiloNumbersTest, WholeNumbers) {
  const struct {
    std::int32_t num;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-5, "-5"},
      {999, "999"},
      {1000, "1,000"},
      {9999, "9,999"},
      {-25000, "-25,000"},
      {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
      {10000, "10K"},
      {10049, "10K"},
      {10050, "10.1K"},  // half a tenth rounds away from zero
      {10060, "10.1K"},
      {10350, "10.4K"},
      {12345, "12.3K"},
      {45678, "45.7K"},
      {99949, "99.9K"},
      {99999, "100K"},
      {100000, "100K"},
      {123456, "123K"},
      {9999999, "9,999K"},
      {10000000, "10M"},
      {12345678, "12.3M"},
      {99999999, "100M"},
      {100000000, "100M"},
      {123456789, "123M"},
      {std::numeric_limits<std::int32_t>::max(), "2,147M"},
  };
  // Shortening starts at 10,000, and negative numbers keep all their digits. Values from 10 to
  // below 100 units are rounded to one decimal, so 99,999 becomes 100K. Larger ones are cut to
  // whole units, so 9,999,999 gives 9,999K and not 10,000K.
  for (const auto& c : cases) EXPECT_EQ(KiloNumbers::KiloFormat(c.num), c.text) << c.num;
}

TEST(KiloNumbersTest, RealNumbersAreTruncatedTowardZeroFirst) {
  EXPECT_EQ(KiloNumbers::KiloFormat(12345.99f), "12.3K");
  // Truncation gives 10049 and so 10K; rounding first would give 10050 and so 10.1K.
  EXPECT_EQ(KiloNumbers::KiloFormat(10049.9), "10K");
  EXPECT_EQ(KiloNumbers::KiloFormat(-0.9f), "0");
  EXPECT_EQ(KiloNumbers::KiloFormat(-9999.9), "-9,999");
  // Values beyond int32 are clamped to its limits, here to 2,147,483,647.
  EXPECT_EQ(KiloNumbers::KiloFormat(1e12), "2,147M");
  EXPECT_EQ(KiloNumbers::KiloFormat(-1e12f), "-2,147,483,648");
  EXPECT_EQ(KiloNumbers::KiloFormat(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(KiloNumbersTest, WholeGroupedRoundsHalfAwayFromZeroAndGroups) {
  const struct {
    double num;
    const char* text;
  } cases[] = {
      {57.6, "58"},
      {0.5, "1"},
      {2.5, "3"},
      {-2.5, "-3"},
      {-0.4, "0"},  // never "-0"
      {999.49, "999"},
      {1234567.5, "1,234,568"},
      {-1234.5, "-1,235"},
      {1e30, "9,223,372,036,854,775,807"},
      {-1e30, "-9,223,372,036,854,775,808"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  // 2.5 gives 3, where rounding half to even would give 2. Values beyond int64 are clamped to its
  // limits, and NaN gives 0.
  for (const auto& c : cases) EXPECT_EQ(KiloNumbers::WholeGrouped(c.num), c.text) << c.num;
}

}  // namespace
}  // namespace core
