#include <gtest/gtest.h>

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
  EXPECT_TRUE(log.Empty()) << log.Errors().front();
}

}  // namespace
}  // namespace core::testing
