/*
 * Checks what the people who write the data files are told about mistakes in them. Unknown names
 * are logged with their file while the rest still loads; files that cannot be decoded give null
 * and log lines. In strict mode the same decoding failure throws instead, with file, line and
 * field in its message. The last test reads a system template directly, without starting a system,
 * and expects errors in the database it names to surface there.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/engine/assets/AssetTypes.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

class DesignerDataReportTest : public AssetWorld {};

TEST_F(DesignerDataReportTest, UnknownNamesAreReportedWithTheirFile) {
  // Has one mistake for each expected message: a stray member, a misspelt field, an unknown kind,
  // fields on a kind that has none, a stray member on a component and one on a child.
  Write("resources/templates/Odd.json", R"({
    "name": "Odd", "colour": "red",
    "components": [
      {"kind": "Probe", "fields": {"value": 2, "valeu": 3}},
      {"kind": "Prob"},
      {"kind": "Tag", "fields": {"size": 1}},
      {"kind": "Probe", "note": "x"}
    ],
    "children": [{"name": "Child", "visible": false}]
  })");
  Write("AssetBundles/pack.json", R"({"assets": {"Odd": {"type": "platform::SceneObject", "asset": {"name": "x"}, "extra": 1}}, "version": 2})");
  const std::string odd = (DataPath() / "resources/templates/Odd.json").string();
  const std::string pack = (DataPath() / "AssetBundles/pack.json").string();
  Start(Database({{{"assetId", "Odd"}, {"assetLoadType", "Resources"}, {"location", "templates/Odd.json"}, {"type", "platform::SceneObject"}},
                  {{"assetId", "Odd2"}, {"assetLoadType", "AssetBundle"}, {"location", "pack.json"}, {"type", "platform::SceneObject"}},
                  {{"assetId", "Strange"}, {"assetLoadType", "Project"}, {"type", "core::Nothing"}, {"asset", json::object()}}}));
  // An unknown asset type is reported when the database is set up, before anyone asks for the
  // asset. The log is then cleared so the next checks cover only the template.
  EXPECT_EQ(log.Errors(), Lines{"Unknown asset type 'core::Nothing' in test database (asset Strange)"});
  log.Clear();

  const auto prototype = AssetSystem::SceneObjectReference("Odd");
  ASSERT_NE(prototype, nullptr);
  // Both Probe components are still created, despite the unknown field on one and the unknown
  // member on the other. Only the unknown kind adds no component.
  EXPECT_EQ(prototype->GetComponents<ProbeBehaviour>().size(), 2u);
  EXPECT_EQ(prototype->GetComponent<ProbeBehaviour>()->value, 2);
  // The messages follow the template: its own members first, then its components in their order,
  // then the child.
  EXPECT_EQ(log.Errors(), (Lines{
                              "Unknown member 'colour' of the scene object 'Odd' in " + odd,
                              "Unknown field 'valeu' of core::testing::ProbeBehaviour in " + odd,
                              "Unknown component kind 'Prob' in " + odd,
                              "The component kind 'Tag' has no fields, yet " + odd + " gives some",
                              "Unknown member 'note' of the component Probe in " + odd,
                              "Unknown member 'visible' of the scene object 'Child' in " + odd,
                          }));

  log.Clear();
  // Opening the bundle is enough to report its mistakes. The bundle's own members come before
  // those of its assets, although "version" stands last in the file.
  AssetSystem::Loader().LoadAssetBundleToCach("pack.json");
  EXPECT_EQ(log.Errors(), (Lines{"Unknown member 'version' of the bundle " + pack,
                                 "Unknown member 'extra' of the asset Odd in the bundle " + pack}));
}

TEST_F(DesignerDataReportTest, BrokenFilesAreReportedAndLoadNothing) {
  Write("resources/templates/Broken.json", "{ not json");
  // Valid JSON, but "position" has two numbers where three are needed, so it fails later than
  // Broken.json does.
  Write("resources/templates/Wrong.json", R"({"name": "Wrong", "position": [1, 2]})");
  const std::string broken = (DataPath() / "resources/templates/Broken.json").string();
  const std::string wrong = (DataPath() / "resources/templates/Wrong.json").string();
  Start(Database({{{"assetId", "Broken"}, {"assetLoadType", "Resources"}, {"location", "templates/Broken.json"}, {"type", "platform::SceneObject"}},
                  {{"assetId", "Wrong"}, {"assetLoadType", "Resources"}, {"location", "templates/Wrong.json"}, {"type", "platform::SceneObject"}}}));
  EXPECT_EQ(AssetSystem::GetAsset("Broken"), nullptr);
  EXPECT_EQ(AssetSystem::GetAsset("Wrong"), nullptr);
  const Lines errors = log.Errors();
  // Each asset gives two lines, first the reason and then the asset that did not load. The size is
  // asserted because the checks below index into the list.
  ASSERT_EQ(errors.size(), 4u);
  // Calling rfind() with position 0 tests only whether the text starts with this prefix, so the
  // JSON parser's own wording after it is not fixed here.
  EXPECT_EQ(errors[0].rfind("Cannot read the asset in " + broken + ": " + broken + " is not JSON", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1], "Не загружается ассет из папки ресурсы Broken templates/Broken.json или ассет не является типом SceneObject");
  EXPECT_EQ(errors[2], "Cannot read the asset in " + wrong + ": \"position\" must be an array of 3 numbers in " + wrong);
}

// While the executable starts, an asset that does not decode stops it with one message naming the
// file it stands in, the line and the field, whether the asset is a file of its own or sits in a bundle.
TEST_F(DesignerDataReportTest, WhileStrictAnAssetThatDoesNotDecodeRaisesNamingFileLineAndField) {
  Write("resources/templates/Typed.json", "{\"name\": \"Typed\",\n \"components\": [\n  {\"kind\": \"Probe\",\n   \"fields\": {\"value\": \"two\"}}]}");
  Write("AssetBundles/pack.json",
        "{\"assets\": {\n  \"Good\": {\"type\": \"platform::SceneObject\", \"asset\": {\"name\": \"g\"}},\n"
        "  \"Bad\": {\"type\": \"platform::SceneObject\", \"asset\": {\"name\": \"b\", \"components\": [\n"
        "    {\"kind\": \"Probe\", \"fields\": {\"value\": [1]}}]}}}}");
  Start(Database({{{"assetId", "Typed"}, {"assetLoadType", "Resources"}, {"location", "templates/Typed.json"}, {"type", "platform::SceneObject"}},
                  {{"assetId", "Bad"}, {"assetLoadType", "AssetBundle"}, {"location", "pack.json"}, {"type", "platform::SceneObject"}}}));
  struct Case {
    const char* assetId;
    std::string file;
    std::string where;
  };
  const Case cases[] = {
      {"Typed", (DataPath() / "resources/templates/Typed.json").string(), ":4: field 'value': Field 'value': "},
      {"Bad", (DataPath() / "AssetBundles/pack.json").string(), ":4: field 'value': Field 'value': "},
  };
  // Turned on after Start() so that it applies to these reads only. The setting is static rather
  // than part of the fixture, so it has to be turned off again below.
  platform::AssetTypes::SetStrict(true);
  for (const Case& c : cases) {
    try {
      AssetSystem::SceneObjectReference(c.assetId);
      // Reached only if no exception came. It records a failure without ending the test, so the
      // second case and the reset after the loop still run.
      ADD_FAILURE() << c.assetId << " decoded";
    } catch (const platform::FormatException& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.file + c.where, 0), 0u) << error.what();
    }
  }
  platform::AssetTypes::SetStrict(false);
  // Drops whatever the strict reads logged, so the two lines counted at the end belong to the last
  // request.
  log.Clear();
  EXPECT_EQ(AssetSystem::SceneObjectReference("Typed"), nullptr) << "once the start is over, the asset is left out";
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(DesignerDataReportTest, TheDatabaseTheTemplateNamesMustBeSound) {
  // The rows differ in type and share the id "a", so the repeated id is the only clash.
  WriteJson("AssetsDatabase.json", json{{"assetInfos", {{{"assetId", "a"}, {"type", "T"}}, {{"assetId", "a"}, {"type", "U"}}}}});
  WriteJson("AssetSystem.json", json{{"name", "AssetSystem"}, {"components", {{{"kind", "AssetSystem"}, {"fields", {{"assetDatabase", "AssetsDatabase.json"}}}}}}});
  // Reads the template from disk at every call, so rewriting the files between calls changes what
  // is tested.
  const auto read = [this] {
    platform::AssetTypes::Read("platform::SceneObject", platform::AssetSource::FromFile(DataPath() / "AssetSystem.json", "AssetSystem.json"));
  };
  try {
    read();
    FAIL() << "a repeated id must fail the start";
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "The asset id a is listed twice in the asset database");
  }
  // The same template, but its database path now climbs out of the data folder. The path itself is
  // refused, with a different exception type than the repeated id.
  WriteJson("AssetSystem.json", json{{"name", "AssetSystem"}, {"components", {{{"kind", "AssetSystem"}, {"fields", {{"assetDatabase", "../AssetsDatabase.json"}}}}}}});
  EXPECT_THROW(read(), platform::FormatException);

  // A value of the wrong kind in the database is named in the database, not in the template naming it.
  Write("AssetsDatabase.json", "{\"assetInfos\": [\n  {\"assetId\": \"a\", \"type\": \"T\",\n   \"assetLabels\": 5}]}");
  // Points the template back at the proper database path, which the step before had replaced.
  WriteJson("AssetSystem.json", json{{"name", "AssetSystem"}, {"components", {{{"kind", "AssetSystem"}, {"fields", {{"assetDatabase", "AssetsDatabase.json"}}}}}}});
  try {
    read();
    FAIL() << "a mistyped database must fail the start";
  } catch (const platform::FormatException& error) {
    const std::string expected = (DataPath() / "AssetsDatabase.json").string() + ":3: field 'assetLabels': ";
    EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace core::testing
