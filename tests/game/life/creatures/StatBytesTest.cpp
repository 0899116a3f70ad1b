/*
 * Pins the serialized form of three stats by comparing each written record with literal bytes, and
 * reads health and age back from those literals. It also checks that the creature stats appear in
 * the framework's lists of float and integer stats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/foundation/registry/RestrictAlias.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/social/RomanceStat.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// The stats of the creatures are the framework's stat records under their own alias; health adds its
// death flag after the float stat's 22 bytes.
TEST(StatBytesTest, HealthAgeAndASocialStat) {
  // Fields are assigned directly instead of through setters, so the record holds exactly these
  // values and the death flag can be set while health is 50.
  HealthStat health;
  health.baseValue = 50;
  health.currentValue = 50;
  health.initialValue = 100;
  health.clampMin = true;
  health.max = 100;
  health.clampMax = true;
  health.isDead = true;
  const Bytes healthBytes = {0x38, 0x4E, 0, 0, 0x48, 0x42, 0, 0, 0x48, 0x42, 0, 0, 0xC8, 0x42,
                             0, 0, 0, 0, 1, 0, 0, 0xC8, 0x42, 1, /* isDead */ 1};
  EXPECT_EQ(RecordBytes(health), healthBytes);
  // Reading starts from the literal bytes, not from the written ones, so a mistake made alike by
  // writer and reader can't cancel itself out.
  const auto readHealth = ReadRecord<HealthStat>(healthBytes);
  EXPECT_TRUE(readHealth->IsDead());
  EXPECT_EQ(readHealth->Current(), 50.0f);
  EXPECT_EQ(readHealth->Max(), 100.0f);

  AgeStat age;
  age.baseValue = 7;
  age.currentValue = 7;
  age.clampMin = true;
  const Bytes ageBytes = {0x2D, 0x4E, 7, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(RecordBytes(age), ageBytes);
  EXPECT_EQ(ReadRecord<AgeStat>(ageBytes)->Current(), 7);

  RomanceStat romance;
  // Only the base is assigned; the other fields are written with their defaults.
  romance.baseValue = 100;
  EXPECT_EQ(RecordBytes(romance),
            (Bytes{0x48, 0x4E, 0, 0, 0xC8, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(StatBytesTest, TheCreatureStatsJoinTheDesignersStatLists) {
  const auto holds = [](const std::vector<core::TypeAlias>& list, core::TypeAlias alias) {
    return std::find(list.begin(), list.end(), alias) != list.end();
  };
  // The alias is streamed as a number so that a failure names the missing stat. Age and luck are
  // looked up separately because they belong to the integer list.
  for (const core::TypeAlias alias : {core::TypeAlias::HealthStat, core::TypeAlias::HappinessStat, core::TypeAlias::ManaStat,
                                      core::TypeAlias::IntelligenceStat, core::TypeAlias::KarmaStat, core::TypeAlias::AttractionStat,
                                      core::TypeAlias::FriendshipStat, core::TypeAlias::RomanceStat})
    EXPECT_TRUE(holds(core::RestrictAlias::FloatStatAliases(), alias)) << static_cast<int>(alias);
  for (const core::TypeAlias alias : {core::TypeAlias::AgeStat, core::TypeAlias::LuckStat})
    EXPECT_TRUE(holds(core::RestrictAlias::IntStatAliases(), alias)) << static_cast<int>(alias);
}

}  // namespace
}  // namespace project::testing
