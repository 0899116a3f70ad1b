/*
 * Writes a binary record to a text asset file and reads it back by id, reads a text held inline in
 * the database, and checks that an unknown id gives null.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

class TextAssetTest : public AssetWorld {};

TEST_F(TextAssetTest, RecordsAreReadFromTextAssetsById) {
  const EntityId written(10042, DimensionName::Game);
  const auto bytes = BinarySerializerRuntime::GetBytes({&written});
  // The iterator pair sets the length, so zero bytes inside the record survive; building the
  // string from a plain char pointer would stop at the first one.
  Write("resources/texts/id.bytes", std::string(bytes.begin(), bytes.end()));
  Start(Database({{{"assetId", "SavedId"}, {"assetLoadType", "Resources"}, {"location", "texts/id.bytes"}, {"type", "platform::TextAsset"}},
                  {{"assetId", "Inline"}, {"assetLoadType", "Project"}, {"type", "platform::TextAsset"}, {"asset", "hello"}}}));

  const auto read = BinarySerializerRuntime::LoadFromTextAsset<EntityId>("SavedId");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read, written);
  EXPECT_EQ(AssetSystem::GetObject<platform::TextAsset>("Inline")->Text(), "hello");
  EXPECT_TRUE(log.Empty());

  EXPECT_EQ(BinarySerializerRuntime::LoadFromTextAsset<EntityId>("Missing"), nullptr);
  // The log was empty before this lookup, so both errors belong to it.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Нет информации об ассете в базе Missing", "Нет ассета Missing в базе ассетов"}));
}

}  // namespace
}  // namespace core::testing
