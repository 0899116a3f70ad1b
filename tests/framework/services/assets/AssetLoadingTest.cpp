/*
 * Checks how AssetSystem::GetObject() turns a database row into a typed object, and what it logs
 * when it cannot. A test writes asset files below DataPath(), starts the asset system with rows
 * that point at them, and then asks by id or by type. Rows reach their data by three routes: a
 * file under resources, an entry in a bundle file under AssetBundles, or an asset written into the
 * row itself. Failed requests are expected to give null, and the exact log lines show at which
 * stage they stopped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/foundation/utilities/ProjectVersion.h"
#include "framework/services/assets/AssetLabels.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// ProjectVersion::AppVersion() gives 10203 for these three numbers, which the tests use to see
// that the data was really read.
const json Version123 = {{"major", 1}, {"minor", 2}, {"build", 3}};

// A row without labels, so it can be found by id but not as the Unique asset of its type. The type
// defaults to the one most tests ask for.
json Row(const std::string& id, const std::string& loadType, const std::string& location,
         const std::string& type = "core::ProjectVersion") {
  return {{"assetId", id}, {"assetLoadType", loadType}, {"location", location}, {"type", type}};
}

class AssetLoadingTest : public AssetWorld {};

TEST_F(AssetLoadingTest, DataAssetsLoadOnceAndAreServedFromTheCache) {
  WriteJson("resources/settings/version.json", Version123);
  auto unique = Row("Version", "Resources", "settings/version.json");
  // The label is what lets GetObject<ProjectVersion>() below find the asset without an id.
  unique["assetLabels"] = {"Unique"};
  Start(Database({unique}));

  const auto first = AssetSystem::GetObject<ProjectVersion>("Version");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AppVersion(), 10203);
  EXPECT_EQ(first->Name(), "Version");
  // With the file gone, the next two requests can succeed only from the cache. Comparing pointers
  // also shows that the lookup by id and the lookup by type share one object.
  std::filesystem::remove(DataPath() / "resources/settings/version.json");
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>("Version"), first);
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>(), first);
  EXPECT_TRUE(log.Empty());

  // Asking for a cached asset as another type gives null and one error. The empty id gives null
  // too but logs nothing, so a single line is expected for both calls.
  EXPECT_EQ(AssetSystem::GetObject<AssetLabels>("Version"), nullptr);
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>(""), nullptr);
  EXPECT_EQ(log.Errors(), Lines{"Ассет Version не является типом AssetLabels"});
}

TEST_F(AssetLoadingTest, AnIdOutsideTheDatabaseIsLoggedByTheLookupAndTheCall) {
  Start(Database({}));
  // An unknown id is reported twice, first by the database lookup and then by the call. The
  // request by type in the next line adds only the database's message, which makes three lines in
  // all.
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>("Nowhere"), nullptr);
  EXPECT_EQ(AssetSystem::GetObject<AssetLabels>(), nullptr);
  EXPECT_EQ(log.Errors(), (Lines{"Нет информации об ассете в базе Nowhere", "Нет ассета Nowhere в базе ассетов",
                                 "Нет уникального ассета в базе для типа core::AssetLabels Нужно пометить ассет этого "
                                 "типа Ассет Лейблом Unique и пересобрать базу ассетов"}));
}

TEST_F(AssetLoadingTest, LoadFailuresWriteOneLineAndGiveNothing) {
  WriteJson("resources/settings/labels.json", json{{"assetLabels", {"Shop"}}});
  WriteJson("AssetBundles/pack.json", json{{"assets", {{"Other", {{"type", "core::ProjectVersion"}, {"asset", Version123}}}}}});
  // A Project row needs no location, because its asset stands in the row under "asset".
  auto projectLabels = Row("ProjectLabels", "Project", "");
  projectLabels["type"] = "core::AssetLabels";
  projectLabels["asset"] = {{"assetLabels", json::array()}};
  auto outOfRange = Row("Strange", "Resources", "settings/labels.json");
  // Replaces the name with a number that no load type has. The table below expects null for this
  // row without any error.
  outOfRange["assetLoadType"] = 7;
  Start(Database({projectLabels, Row("Missing", "Resources", "settings/none.json"),
                  Row("Labels", "Resources", "settings/labels.json", "core::AssetLabels"), outOfRange,
                  Row("Absent", "AssetBundle", "pack.json"), Row("NoFile", "AssetBundle", "none.json")}));

  // For a Resources row one message covers both a file that is not there (Missing) and a file of
  // another type (Labels). Bundles tell the cases apart: Absent has a readable bundle without its
  // entry, since pack.json holds only "Other", while NoFile has no bundle file at all.
  const struct {
    std::string id;
    Lines errors;
  } cases[] = {
      {"ProjectLabels", {"Ассет ProjectLabels не является типом ProjectVersion"}},
      {"Missing", {"Не загружается ассет из папки ресурсы Missing settings/none.json или ассет не является типом ProjectVersion"}},
      {"Labels", {"Не загружается ассет из папки ресурсы Labels settings/labels.json или ассет не является типом ProjectVersion"}},
      {"Strange", {}},
      {"Absent", {"Нет ассета Absent в бандле pack.json или ассет не является типом ProjectVersion"}},
      {"NoFile", {"Не удается загрузить ассет бандл на пути " + DataPath().string() + "/AssetBundles/none.json"}},
  };
  for (const auto& each : cases) {
    // Clearing first makes the comparison cover this request alone, so an extra line fails the
    // case as well.
    log.Clear();
    EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>(each.id), nullptr) << each.id;
    EXPECT_EQ(log.Errors(), each.errors) << each.id;
  }
}

TEST_F(AssetLoadingTest, LocationsOutsideTheDataFolderAreRefused) {
  // Files a refused location would reach, all holding a valid asset.
  const auto outside = temp.Path() / "outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "version.json") << Version123.dump();
  const json entry = {{"type", "core::ProjectVersion"}, {"asset", Version123}};
  // The keys repeat the ids of the bundle rows below. If a refused location were opened after all,
  // its entry would be found and the request would wrongly succeed.
  std::ofstream(outside / "pack.json") << json{{"assets", {{"BundleClimbing", entry}, {"BundleLinked", entry}, {"BundleAbsolute", entry}}}}.dump();
  std::filesystem::create_directories(DataPath() / "resources");
  std::filesystem::create_directories(DataPath() / "AssetBundles");
  // These links give locations without any ".." that still lead out of the data folder. The
  // folders are made first because a link needs an existing parent.
  std::filesystem::create_directory_symlink(outside, DataPath() / "resources/linked");
  std::filesystem::create_symlink(outside / "pack.json", DataPath() / "AssetBundles/linked.json");
  WriteJson("resources/inside.json", Version123);

  const std::string absolute = (outside / "version.json").string();
  // From resources, the first ".." reaches the data folder and the second its parent, where
  // "outside" stands. In Hidden, the leading "settings" uses up one of three steps, so it ends in
  // the same place. Inside comes down to resources/inside.json, which exists and is valid, yet the
  // location is expected to be refused too.
  Start(Database({Row("Absolute", "Resources", absolute), Row("Climbing", "Resources", "../../outside/version.json"),
                  Row("Hidden", "Resources", "settings/../../../outside/version.json"),
                  Row("Linked", "Resources", "linked/version.json"), Row("Inside", "Resources", "sub/../inside.json"),
                  Row("BundleClimbing", "AssetBundle", "../../outside/pack.json"),
                  Row("BundleLinked", "AssetBundle", "linked.json"),
                  Row("BundleAbsolute", "AssetBundle", (outside / "pack.json").string())}));

  const auto resources = [](const std::string& id, const std::string& location) {
    return "Не загружается ассет из папки ресурсы " + id + " " + location + " или ассет не является типом ProjectVersion";
  };
  // Joins strings rather than paths. An absolute name therefore still follows "/AssetBundles/" in
  // the expected message, where the path operator would have dropped everything before it.
  const auto bundle = [&](const std::string& name) {
    return "Не удается загрузить ассет бандл на пути " + DataPath().string() + "/AssetBundles/" + name;
  };
  const struct {
    std::string id;
    std::string error;
  } cases[] = {
      {"Absolute", resources("Absolute", absolute)},
      {"Climbing", resources("Climbing", "../../outside/version.json")},
      {"Hidden", resources("Hidden", "settings/../../../outside/version.json")},
      {"Linked", resources("Linked", "linked/version.json")},
      {"Inside", resources("Inside", "sub/../inside.json")},
      {"BundleClimbing", bundle("../../outside/pack.json")},
      {"BundleLinked", bundle("linked.json")},
      {"BundleAbsolute", bundle((outside / "pack.json").string())},
  };
  for (const auto& each : cases) {
    log.Clear();
    EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>(each.id), nullptr) << each.id;
    EXPECT_EQ(log.Errors(), Lines{each.error}) << each.id;
  }
}

TEST_F(AssetLoadingTest, ABundleOpenedForOneReadIsClosedAfterItAndItsObjectStays) {
  WriteJson("AssetBundles/pack.json", json{{"assets",
                                        {{"First", {{"type", "core::ProjectVersion"}, {"asset", Version123}}},
                                         {"Second", {{"type", "core::ProjectVersion"}, {"asset", {{"major", 2}}}}}}}});
  Start(Database({Row("First", "AssetBundle", "pack.json"), Row("Second", "AssetBundle", "pack.json")}));
  AssetBundlesManager& bundles = AssetSystem::Loader().BundlesManager();

  const auto first = AssetSystem::GetObject<ProjectVersion>("First");
  ASSERT_NE(first, nullptr);
  // The read opened the bundle by itself and closed it again, but the object it produced must
  // outlive that.
  EXPECT_FALSE(bundles.BundleLoaded("pack.json"));
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_EQ(first->AppVersion(), 10203);

  // A bundle opened ahead stays open after a read, and unloading it with its objects destroys them.
  AssetSystem::Loader().LoadAssetBundleToCach("pack.json");
  const auto second = AssetSystem::GetObject<ProjectVersion>("Second");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(bundles.BundleLoaded("pack.json"));
  // The second argument asks for the bundle's loaded objects to be destroyed along with it. That
  // reaches second, read during this opening, but not first, which came from the earlier one that
  // had already ended.
  AssetSystem::Loader().UnloadAssetBundle("pack.json", true);
  EXPECT_FALSE(bundles.BundleLoaded("pack.json"));
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_TRUE(log.Empty());
}

TEST_F(AssetLoadingTest, TheEditorLoaderAnswersTheAssetWrittenIntoABundleRow) {
  // The test writes no file of this name, so an answer can come only from the "asset" put into the
  // row.
  auto inline123 = Row("Inline", "AssetBundle", "no-such-bundle.json");
  inline123["asset"] = Version123;
  auto inlineLabels = Row("InlineLabels", "AssetBundle", "no-such-bundle.json", "core::AssetLabels");
  inlineLabels["asset"] = {{"assetLabels", json::array()}};
  Start(Database({inline123, inlineLabels}), /*editorMode=*/true);
  ASSERT_NE(AssetSystem::GetObject<ProjectVersion>("Inline"), nullptr);
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>("Inline")->AppVersion(), 10203);
  // In editor mode an inline asset of the wrong type gives null without a log line, unlike the
  // Project row with the wrong type in the failure table above.
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>("InlineLabels"), nullptr);
  EXPECT_TRUE(log.Empty());
}

TEST_F(AssetLoadingTest, ADataAssetThatNamesItselfOtherwiseIsRefused) {
  // The "id" inside the data contradicts the row's asset id. The mismatch gets its own line, and
  // the usual line about a failed load follows it.
  WriteJson("resources/blueprints/Hero.json", json{{"id", "Villain"}, {"componentBuilders", json::array()}});
  Start(Database({Row("Hero", "Resources", "blueprints/Hero.json", "core::EntityBuilder")}));
  EXPECT_EQ(AssetSystem::GetObject<platform::DataAsset>("Hero"), nullptr);
  EXPECT_EQ(log.Errors(), (Lines{"The asset Hero is named Villain in its data",
                                 "Не загружается ассет из папки ресурсы Hero blueprints/Hero.json или ассет не является "
                                 "типом DataAsset"}));
}

}  // namespace
}  // namespace core::testing
