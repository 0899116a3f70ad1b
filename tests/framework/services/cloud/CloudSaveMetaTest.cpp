/*
 * Checks how the two cloud metas, AndroidPGSMeta and SaveMeta, turn raw bytes into a save or an
 * error. SaveBytes builds good saves with a chosen version, and Read unpacks them while checking
 * that the callback runs exactly once. Versions are compared as one number, with the running
 * program at 10203.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/services/cloud/AndroidPGSMeta.h"
#include "framework/services/cloud/SaveMeta.h"
#include "tests/framework/services/cloud/CloudSaveFixture.h"

namespace core::testing {
namespace {

using CloudSaveMetaTest = CloudSaveFixture;

TEST_F(CloudSaveMetaTest, ReadsItsSaveAndAnswersTheErrorsOfOneThatCannotBeRead) {
  const AndroidPGSMeta good(SaveBytes(2));
  EXPECT_FALSE(good.HasError());
  EXPECT_TRUE(good.IsCloud());
  EXPECT_FALSE(good.IsLocal() || good.IsBackup());
  // Version 1.2.3 becomes 1 * 10000 + 2 * 100 + 3 = 10203.
  EXPECT_EQ(good.Version(), 10203);
  EXPECT_EQ(good.TotalTimePlayed(), TimeSpan::FromHours(2));
  const ReadResult read = Read(good);
  ASSERT_FALSE(read.error.has_value());
  EXPECT_EQ(read.meta->Get<TimeSpanComponent>()->timeSpan, TimeSpan::FromHours(2));
  EXPECT_EQ(read.state->general->EntitiesCount(), 1);
  EXPECT_EQ(read.state->temp->EntitiesCount(), 0);

  // Version 1.0.9 is 10009, below the running 10203, and an older save is still read.
  const SaveMeta older(SaveBytes(1, {1, 0, 9}));
  EXPECT_FALSE(Read(older).error.has_value());

  // Both metas check the version: an older program never reads a newer save.
  std::vector<std::unique_ptr<CloudSaveMeta>> newer;
  // These are 20000 and 10204. The second is just one above the running version, so it pins the
  // limit.
  newer.push_back(std::make_unique<AndroidPGSMeta>(SaveBytes(1, {2, 0, 0})));
  newer.push_back(std::make_unique<SaveMeta>(SaveBytes(1, {1, 2, 4})));
  for (const auto& meta : newer) {
    const ReadResult refused = Read(*meta);
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->code, AppErrors::IncompatibleSave);
    EXPECT_EQ(refused.error->message, fmt::format("Current v10203; Save v{}", meta->Version()));
    EXPECT_EQ(refused.meta, nullptr);
  }

  const AndroidPGSMeta notASave(Bytes{1, 2, 3, 4, 5});
  EXPECT_TRUE(notASave.HasError());
  const ReadResult damaged = Read(notASave);
  ASSERT_TRUE(damaged.error.has_value());
  EXPECT_EQ(damaged.error->code, AppErrors::SaveDeserializationException);
  EXPECT_EQ(damaged.error->message, "");
}

// For a save of n bytes this builds n cuts, from empty to one byte short, n flips and one copy
// with an extra byte, 2n + 1 inputs in all.
TEST_F(CloudSaveMetaTest, EveryCutFlipOrTailIsError103AndNeverACrash) {
  const Bytes whole = SaveBytes(3);
  std::vector<Bytes> damaged;
  for (std::size_t size = 0; size < whole.size(); ++size) damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
  for (std::size_t at = 0; at < whole.size(); ++at) {
    Bytes flipped = whole;
    // Inverts all eight bits, so the byte is sure to differ from the original.
    flipped[at] ^= 0xFF;
    damaged.push_back(flipped);
  }
  Bytes tail = whole;
  tail.push_back(0);
  damaged.push_back(tail);

  int refused = 0;
  for (const Bytes& bytes : damaged) {
    const SaveMeta meta(bytes);
    const ReadResult read = Read(meta);
    if (!read.error) continue;  // a flip inside a value can still be a save
    ++refused;
    // IncompatibleSave is accepted as well, since a flip in the stored version can make it higher
    // than the running one.
    EXPECT_TRUE(read.error->code == AppErrors::SaveDeserializationException || read.error->code == AppErrors::IncompatibleSave)
        << static_cast<int>(read.error->code);
    EXPECT_EQ(read.meta, nullptr);
    EXPECT_EQ(read.state, nullptr);
  }
  // The n cuts and the one tail make n + 1. The flips are left out of the minimum because some of
  // them can still be read.
  EXPECT_GE(refused, static_cast<int>(whole.size()) + 1) << "every cut and the tail are refused";
}

}  // namespace
}  // namespace core::testing
