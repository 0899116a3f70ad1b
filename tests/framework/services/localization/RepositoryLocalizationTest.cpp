/*
 * Runs the localization controller over the data directory named by LIFESIM_DATA_DIR and checks
 * the English source against what code and data ask of it. SetUp builds an asset system template,
 * starts the world with it and initializes a controller that both tests read through Source(). One
 * test compares the shared words with the source, the other walks the JSON files for keys the
 * source lacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/LocalizationSource.h"
#include "tests/framework/services/localization/LocalizationWorld.h"

namespace core::testing {
namespace {

// The repository's own localization data.
class RepositoryLocalizationTest : public LocalizationWorld {
 protected:
  RepositoryLocalizationTest() : LocalizationWorld(LIFESIM_DATA_DIR) {}

  void SetUp() override {
    const auto prototype = platform::SceneObject::CreateTemplate(std::string(AssetSystem::AssetSystemTemplateName));
    prototype->AddComponent<AssetSystem>()->ReadDesignerFields(nlohmann::json{{"assetDatabase", "AssetsDatabase.json"}, {"editorMode", false}},
                                                                 "test");
    platform::SceneObject::Create("AssetPool", prototype)->AddComponent<AssetPool>();
    Start(*prototype);
    controller = ECF::CreateWithEntityBuilder<LocalizationController>("Localization", application);
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
    // dereferences a null controller.
    ASSERT_NE(controller, nullptr);
    Localization::SetSystemLookup([this] { return std::static_pointer_cast<ILocalizationSystem>(controller); });
    controller->Initialize();
  }
};

TEST_F(RepositoryLocalizationTest, EnglishCarriesEverySharedWord) {
  ASSERT_NE(controller->Source(), nullptr);
  EXPECT_EQ(controller->Source()->Name(), "English");
  const auto keys = controller->GetCommonLocalizationKeys();
  ASSERT_NE(keys, nullptr);
  std::set<std::string> seen;
  for (const auto& [key, defaultText] : keys->LocalizationKeyValue()) {
    EXPECT_TRUE(controller->Source()->Contains(key)) << key;
    EXPECT_FALSE(defaultText.empty()) << key;
    EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
  }
  EXPECT_EQ(keys->YearsLocalized(1, false), "1 year");
  EXPECT_EQ(keys->YearsLocalized(30, false), "30 years");
  EXPECT_EQ(keys->GetTextByTypeAlias(TypeAlias::MoneyStat), "Money");
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // error list.
  EXPECT_TRUE(log.Empty()) << log.Errors().front();
}

// Every key a designer file names is in the English source, unless the text defines it ahead of the
// source; and no key is written twice in the source (the later one would hide the earlier).
TEST_F(RepositoryLocalizationTest, EveryKeyOfTheDataIsInTheEnglishSource) {
  const auto source = controller->Source();
  ASSERT_NE(source, nullptr);
  std::set<std::string> sourceKeys;
  for (const auto& entry : source->entries) EXPECT_TRUE(sourceKeys.insert(entry.key).second) << "repeated key " << entry.key;

  std::vector<std::string> missing;
  // A std::function rather than auto, because the lambda has to call itself by name for nested
  // nodes.
  const std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& file) {
    if (node.is_object()) {
      const auto key = node.find("localizationKey");
      // The type is checked before get<std::string>(), which throws on a value that is not a
      // string. An empty key counts as no key.
      if (key != node.end() && key->is_string() && !key->get<std::string>().empty() && !node.value("defineNewKey", false) &&
          !sourceKeys.contains(key->get<std::string>()))
        missing.push_back(file + ": " + key->get<std::string>());
    }
    if (node.is_structured())
      for (const auto& child : node) walk(child, file);
  };
  for (const auto& file : std::filesystem::recursive_directory_iterator(LIFESIM_DATA_DIR)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream stream(file.path());
    // With exceptions turned off, text that does not parse becomes a discarded value, which is
    // neither object nor array, so walk adds nothing for it.
    walk(nlohmann::json::parse(stream, nullptr, false), file.path().filename().string());
  }
  EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace
}  // namespace core::testing
