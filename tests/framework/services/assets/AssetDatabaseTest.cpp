/*
 * Builds small asset databases from JSON rows in memory and checks what lookups by id, label and
 * type answer. Read() takes the rows through the two load steps, and the tests then query the
 * finished database. A LogCapture made before the load tells a quiet miss from one that writes an
 * error, while contradictory rows are expected to throw during the load. The last two tests leave
 * the database aside and check how load types are written in JSON and how type aliases map to
 * label names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/services/assets/AssetLabelNames.h"
#include "framework/services/assets/GameAssetsDatabaseDataAsset.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"

namespace core {
namespace {

using nlohmann::json;
using Ids = std::vector<std::string>;

// Runs ReadDesignerFields() before OnLoaded(). An exception from either step reaches the caller,
// which the broken-data test relies on.
std::shared_ptr<GameAssetsDatabaseDataAsset> Read(const std::vector<json>& rows) {
  auto database = std::make_shared<GameAssetsDatabaseDataAsset>();
  json fields = json::object();
  fields["assetInfos"] = rows;
  database->ReadDesignerFields(fields, "AssetsDatabase.json");
  database->OnLoaded("AssetsDatabase.json");
  return database;
}

// The location is derived from the id ("b" gives "b.json"), but no such file is written: these
// tests query the rows and load no asset.
json Row(const std::string& id, const std::string& type, json labels = json::array()) {
  return {{"assetId", id}, {"assetLoadType", "Resources"}, {"location", id + ".json"}, {"type", type}, {"assetLabels", labels}};
}

TEST(AssetDatabaseTest, LabelsListIdsInDatabaseOrderWithAllFirst) {
  platform::LogCapture log;
  const auto database = Read({Row("b", "T", {"Unique", "Shop"}), Row("a", "U", {"Shop", "Shop"}), Row("c", "V")});
  // Row order decides, not the alphabet: b, a, c.
  EXPECT_EQ(database->GetAssetIdsByLabel("all"), (Ids{"b", "a", "c"}));
  // A label written twice on one row lists the id twice.
  EXPECT_EQ(database->GetAssetIdsByLabel("Shop"), (Ids{"b", "a", "a"}));
  // An unknown label gives an empty list and, by the log check below, no error.
  EXPECT_EQ(database->GetAssetIdsByLabel("Pet"), Ids{});
  // After "all", labels stand in order of first appearance, once each: row b brings Unique and
  // Shop, and the two Shops of row a add nothing.
  EXPECT_EQ(database->GetAssetLabels(), (Ids{"all", "Unique", "Shop"}));
  EXPECT_EQ(database->GetUniqueAssetId("T"), "b");
  EXPECT_EQ(database->GetAssetInfoOfType("T")->assetId, "b");
  EXPECT_TRUE(database->AssetExists("c"));
  EXPECT_FALSE(database->AssetExists("d"));
  EXPECT_TRUE(log.Empty());

  // A copy: changing it leaves the database's list alone.
  auto ids = database->GetAssetIdsByLabel("all");
  ids.clear();
  EXPECT_EQ(database->GetAssetIdsByLabel("all").size(), 3u);
}

TEST(AssetDatabaseTest, MissingRowsAndUniqueAssetsAreLoggedAndGiveNothing) {
  platform::LogCapture log;
  const auto database = Read({Row("a", "T")});
  EXPECT_EQ(database->GetAssetInfo("zzz"), nullptr);
  EXPECT_EQ(database->GetUniqueAssetId("core::ProjectVersion"), "");
  // Both lookups by type write the same line, so the message is expected twice after the one for
  // zzz.
  EXPECT_EQ(database->GetAssetInfoOfType("core::ProjectVersion"), nullptr);
  const std::string unique =
      "Нет уникального ассета в базе для типа core::ProjectVersion Нужно пометить ассет этого типа Ассет Лейблом Unique "
      "и пересобрать базу ассетов";
  EXPECT_EQ(log.Errors(), (Ids{"Нет информации об ассете в базе zzz", unique, unique}));
}

TEST(AssetDatabaseTest, BrokenDataFailsTheBuildNamingTheId) {
  try {
    // The two hero rows differ in type, so the id alone is what clashes.
    Read({Row("a", "T"), Row("hero", "U"), Row("hero", "V")});
    FAIL() << "a repeated id must fail";
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "The asset id hero is listed twice in the asset database");
  }
  try {
    // Here the ids differ and the type is shared. The message names the assets in row order.
    Read({Row("first", "core::ProjectVersion", {"Unique"}), Row("second", "core::ProjectVersion", {"Unique"})});
    FAIL() << "a second Unique asset of a type must fail";
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "The assets first and second are both marked Unique for the type core::ProjectVersion");
  }
  // One row labelled Unique twice is still one asset.
  EXPECT_EQ(Read({Row("only", "T", {"Unique", "Unique"})})->GetUniqueAssetId("T"), "only");
}

// The fields object has no "assetInfos" at all. The load still succeeds, and "all" exists as a
// label with no ids.
TEST(AssetDatabaseTest, AbsentRowsCountAsEmpty) {
  auto database = std::make_shared<GameAssetsDatabaseDataAsset>();
  database->ReadDesignerFields(json::object(), "AssetsDatabase.json");
  database->OnLoaded("AssetsDatabase.json");
  EXPECT_EQ(database->GetAssetIdsByLabel("all"), Ids{});
  EXPECT_EQ(database->GetAssetLabels(), Ids{"all"});
}

TEST(AssetDatabaseTest, LoadTypesAreNamesOrNumbers) {
  const struct {
    json written;
    AssetLoadType type;
    json rewritten;
  } cases[] = {
      {"AssetBundle", AssetLoadType::AssetBundle, "AssetBundle"},
      {"Resources", AssetLoadType::Resources, "Resources"},
      {2, AssetLoadType::Project, "Project"},
      {7, static_cast<AssetLoadType>(7), 7},
  };
  // Reads each value and writes it back. A number with a known name comes back as that name (2
  // becomes "Project"), while 7 has none and survives as the number.
  for (const auto& each : cases) {
    EXPECT_EQ(each.written.get<AssetLoadType>(), each.type) << each.written;
    EXPECT_EQ(json(each.type), each.rewritten) << each.written;
  }
  // Names are matched by case: "Resources" is accepted above, "resources" throws.
  EXPECT_THROW(json("resources").get<AssetLoadType>(), platform::FormatException);
}

TEST(AssetDatabaseTest, LabelNames) {
  EXPECT_EQ(AssetLabelNames::Item, "ITem");
  EXPECT_EQ(AssetLabelNames::Unique, "Unique");
  EXPECT_EQ(AssetLabelNames::LocalizationSource, "LocalizationSource");
  platform::LogCapture log;
  EXPECT_EQ(AssetLabelNames::GetNameByType(TypeAlias::Npc), "Character");
  EXPECT_EQ(AssetLabelNames::GetNameByType(TypeAlias::Hero), "Character");
  // A value given only as a number maps to the same label as AssetLabelNames::Item.
  EXPECT_EQ(AssetLabelNames::GetNameByType(static_cast<TypeAlias>(10023)), "ITem");
  EXPECT_EQ(AssetLabelNames::GetNameByType(TypeAlias::Pet), "Pet");
  EXPECT_TRUE(log.Empty());
  // An alias without a label gives an empty name and one error instead of throwing.
  EXPECT_EQ(AssetLabelNames::GetNameByType(TypeAlias::Race), "");
  EXPECT_EQ(log.Errors(), Ids{"Not implemented"});
}

}  // namespace
}  // namespace core
