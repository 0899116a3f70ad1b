/*
 * Pins the exact stored form of stats, their limits and small value components in both directions.
 * A filled object must write the listed bytes, and a record read back must write them again. Since
 * the expected bytes don't come from the serializer, a mistake made alike in writing and reading
 * still shows up. The typed tests read through ReadRecord, while the table test names no type when
 * it deserializes, so there the record itself has to lead to the right class.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/services/expirations/ExpirationStatusComponent.h"
#include "framework/services/stats/FloatValueComponent.h"
#include "framework/services/stats/IntMinMax.h"
#include "framework/services/stats/IntValueComponent.h"
#include "framework/services/stats/StatIdComponent.h"
#include "framework/services/stats/StringValueComponent.h"
#include "tests/framework/services/stats/StatTestTypes.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// Every record is written from its byte table by hand, then read back and written again.
TEST(StatBytesTest, IntStatIsTwentyTwoBytesWithEachLimitBeforeItsFlag) {
  // Base, current and initial all differ, so two swapped fields cannot cancel out. clampMax is
  // left unset to pin its default.
  AgeStat stat;
  stat.baseValue = 10;
  stat.currentValue = 15;
  stat.initialValue = 7;
  stat.min = -1;
  stat.clampMin = true;
  stat.max = 100;
  const Bytes expected{0x2D, 0x4E,                    // AgeStat 20013
                       0x0A, 0x00, 0x00, 0x00,        // base 10
                       0x0F, 0x00, 0x00, 0x00,        // current 15
                       0x07, 0x00, 0x00, 0x00,        // initial 7
                       0xFF, 0xFF, 0xFF, 0xFF, 0x01,  // min -1, clampMin
                       0x64, 0x00, 0x00, 0x00, 0x00}; // max 100, no clampMax
  EXPECT_EQ(RecordBytes(stat), expected);

  // Reads the hand-written table, not the writer's output, so reading is checked on its own.
  const auto read = ReadRecord<AgeStat>(expected);
  EXPECT_EQ(read->Base(), 10);
  EXPECT_EQ(read->Current(), 15);
  EXPECT_EQ(read->Initial(), 7);
  EXPECT_EQ(read->min, -1);
  EXPECT_TRUE(read->clampMin);
  EXPECT_EQ(read->max, 100);
  EXPECT_FALSE(read->clampMax);
  EXPECT_EQ(RecordBytes(*read), expected);
}

TEST(StatBytesTest, FloatStatIsTwentyTwoBytesOfSinglesAndFlags) {
  HappinessStat stat;
  // These values are exact in binary floating point, which is why plain equality works below. min
  // stays at its default and must be stored as 0.
  stat.baseValue = 0.5f;
  stat.currentValue = 1.0f;
  stat.initialValue = 0.25f;
  stat.clampMin = true;
  stat.max = 2.0f;
  stat.clampMax = true;
  const Bytes expected{0x37, 0x4E,                    // HappinessStat 20023
                       0x00, 0x00, 0x00, 0x3F,        // base 0.5
                       0x00, 0x00, 0x80, 0x3F,        // current 1
                       0x00, 0x00, 0x80, 0x3E,        // initial 0.25
                       0x00, 0x00, 0x00, 0x00, 0x01,  // min 0, clampMin
                       0x00, 0x00, 0x00, 0x40, 0x01}; // max 2, clampMax
  EXPECT_EQ(RecordBytes(stat), expected);
  const auto read = ReadRecord<HappinessStat>(expected);
  EXPECT_EQ(read->Current(), 1.0f);
  EXPECT_EQ(read->Max(), 2.0f);
  EXPECT_EQ(RecordBytes(*read), expected);
}

TEST(StatBytesTest, SmallRecordsKeepTheirOwnLayouts) {
  // currentValue stays unset, so the false between two trues shows the order of the three.
  FlagStat flag;
  flag.baseValue = true;
  flag.initialValue = true;

  IntMinMax limits;
  // The lower limit 3 lies above the upper limit -2: the pair is stored as given, neither swapped
  // nor corrected.
  limits.clampMin = true;
  limits.min = 3;
  limits.max = -2;

  StatIdComponent statId(TypeAlias::AgeStat);
  FloatValueComponent floatValue;
  floatValue.floatValue = 1.5f;
  IntValueComponent intValue;
  intValue.intValue = 42;
  StringValueComponent stringValue;
  stringValue.stringValue = "hi";
  ExpirationStatusComponent status;
  status.isActive = true;

  struct Case {
    const char* name;
    // Only a reference, so the objects above must outlive the table.
    const IBinarySerializable& record;
    Bytes expected;
  };
  const Case cases[] = {
      {"bool stat: base, current, initial", flag, {0x50, 0xC3, 0x01, 0x00, 0x01}},
      {"IntMinMax: each flag before its limit", limits, {0xA0, 0x13, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}},
      {"stat id: u16 alias", statId, {0xA2, 0x13, 0x2D, 0x4E}},
      {"float value", floatValue, {0x9F, 0x13, 0x00, 0x00, 0xC0, 0x3F}},
      {"int value", intValue, {0xA1, 0x13, 0x2A, 0x00, 0x00, 0x00}},
      {"string value", stringValue, {0xA3, 0x13, 0x02, 'h', 'i'}},
      {"expiration status", status, {0xAD, 0x13, 0x01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes written = RecordBytes(c.record);
    EXPECT_EQ(written, c.expected);
    core::BinaryReader reader(written);
    const auto read = core::BinarySerializerRuntime::Deserialize(reader, nullptr);
    // Catches a reader that takes fewer bytes than its writer produced.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(RecordBytes(*read->AsBinarySerializable()), c.expected);
  }
}

TEST(StatBytesTest, ATruncatedStatRaisesInsteadOfReadingPastTheEnd) {
  // Stops after the first of the four bytes of the current value, so the alias and base still read
  // normally and the failure comes in the middle of a field.
  const Bytes truncated{0x2D, 0x4E, 0x0A, 0x00, 0x00, 0x00, 0x0F};
  EXPECT_THROW(ReadRecord<AgeStat>(truncated), platform::SerializationException);
}

}  // namespace
}  // namespace core::testing
