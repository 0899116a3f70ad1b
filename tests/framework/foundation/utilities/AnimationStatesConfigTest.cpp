/*
 * Checks that state names map to fixed 32-bit hashes, and that a config finds a name by its hash
 * even after its list of names has been changed directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/foundation/utilities/AnimationStatesConfig.h"
#include "platform/core/AnimatorStateHash.h"

namespace core {
namespace {

TEST(AnimationStatesConfigTest, HashesAreFixedNumbersOfTheNames) {
  // 32-bit FNV-1a: the offset basis for no name.
  EXPECT_EQ(platform::AnimatorStateHash::Of(""), -2128831035);
  // Hashes are signed: the unsigned result 3826002220 is above the 32-bit signed range and appears
  // as 3826002220 - 4294967296 = -468965076.
  EXPECT_EQ(platform::AnimatorStateHash::Of("a"), -468965076);
  EXPECT_EQ(platform::AnimatorStateHash::Of("Idle"), 1168775091);
}

TEST(AnimationStatesConfigTest, NamesAreFoundByHashAndTheCacheFollowsTheNames) {
  AnimationStatesConfig config;
  config.ReadDesignerFields(nlohmann::json{{"statesNames", {"Walk", "Idle", "Walk"}}}, "test data");
  // The repeated "Walk" is not merged: three names give three hashes.
  ASSERT_EQ(config.StatesHashes().size(), 3u);
  EXPECT_EQ(config.StatesHashes()[1], 1168775091);
  EXPECT_EQ(config.GetStateNameByHash(1168775091), "Idle");
  EXPECT_EQ(config.GetStateNameByHash(platform::AnimatorStateHash::Of("Walk")), "Walk");
  EXPECT_EQ(config.GetStateNameByHash(12345), "");

  // The list is changed without a call to the config, so the next lookup has to notice it.
  config.statesNames.push_back("Run");
  EXPECT_EQ(config.GetStateNameByHash(platform::AnimatorStateHash::Of("Run")), "Run");

  config.Order();
  EXPECT_EQ(config.statesNames, (std::vector<std::string>{"Idle", "Run", "Walk", "Walk"}));
  EXPECT_EQ(config.s[1], platform::AnimatorStateHash::Of("Run"));
}

}  // namespace
}  // namespace core
