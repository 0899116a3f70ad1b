#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/services/assets/AssetSystem.h"
#include "framework/services/localization/LocalizationSource.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "tests/game/screens/StartupWorld.h"

namespace project::testing {
namespace {

// Every link a component of the tree keeps to a widget of its tree that leads nowhere: a required one
// unset or missing, an optional one whose path names nothing. "<object> <field> '<path>'".
class UnboundReferences final : public platform::TemplateReferenceVisitor {
 public:
  explicit UnboundReferences(std::string owner) : owner(std::move(owner)) {}

  void Required(std::string_view field, platform::SceneReferenceBase& reference) override {
    if (!reference.TargetObject()) found.push_back(owner + " " + std::string(field) + " '" + reference.Path() + "' (required)");
  }
  void Optional(std::string_view field, platform::SceneReferenceBase& reference) override {
    if (!reference.Path().empty() && !reference.TargetObject()) found.push_back(owner + " " + std::string(field) + " '" + reference.Path() + "'");
  }

  std::string owner;
  std::vector<std::string> found;
};

void CollectUnbound(const platform::SceneObject& object, const std::string& where, std::vector<std::string>& found) {
  for (const auto& component : object.Components())
    if (const auto references = std::dynamic_pointer_cast<platform::ITemplateReferences>(component)) {
      UnboundReferences visitor(where + ":" + platform::SceneObjectPath::Of(object));
      references->VisitReferences(visitor);
      found.insert(found.end(), visitor.found.begin(), visitor.found.end());
    }
  for (const auto& child : object.Children()) CollectUnbound(*child, where, found);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string told;
  for (const auto& line : lines) told += "\n" + line;
  return told;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

class TemplatesAndTextsTest : public StartupWorld {
 protected:
  void SetUp() override { Launch(); }

  std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    const auto english = core::AssetSystem::GetObject<core::LocalizationSource>("English");
    if (english)
      for (const auto& entry : english->entries) keys.insert(entry.key);
    return keys;
  }
};

// The screens of the registry and every template of the database (the event panel's parts, the
// cards of the lists) load without a logged error, and each widget a screen's or a panel's code links
// to is in its template.
TEST_F(TemplatesAndTextsTest, EveryScreenAndPanelTemplateLoadsWithEveryWidgetItsCodeNames) {
  std::vector<std::string> found;
  const auto& rows = Screens().elementInfos;
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_NE(rows[i].element, nullptr) << "registry row " << i;
    CollectUnbound(*rows[i].element, "registry row " + std::to_string(i), found);
  }
  const auto assets = core::AssetSystem::Instance();
  ASSERT_NE(assets, nullptr);
  int templates = 0;
  for (const auto& row : assets->assetDatabase->assetInfos) {
    if (row.type != "platform::SceneObject") continue;
    platform::LogCapture log;
    const auto tree = assets->SceneObjectReferenceInstance(row.assetId);
    for (const auto& error : log.Errors()) found.push_back(row.assetId + ": " + error);
    if (!tree) {
      found.push_back(row.assetId + ": does not load");
      continue;
    }
    ++templates;
    CollectUnbound(*tree, row.assetId, found);
  }
  EXPECT_GT(templates, 0);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

// Texts the code looks up by a written key ("Localize(\"Finance.RequiredTenure\")") have them in the
// English texts; the keys the data files name are checked with the whole database.
TEST_F(TemplatesAndTextsTest, EveryTextKeyTheCodeNamesIsInTheEnglishTexts) {
  const std::set<std::string> keys = EnglishKeys();
  ASSERT_FALSE(keys.empty());
  const std::filesystem::path root = std::filesystem::path(LIFESIM_DATA_DIR).parent_path();
  const std::regex lookup(R"re(Localize\(\s*"([^"]+)")re");
  std::vector<std::string> missing;
  int looked = 0;
  for (const char* folder : {"game", "framework", "app"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::string text = ReadFile(entry.path());
      for (auto match = std::sregex_iterator(text.begin(), text.end(), lookup); match != std::sregex_iterator(); ++match) {
        ++looked;
        if (!keys.count((*match)[1])) missing.push_back(std::filesystem::relative(entry.path(), root).generic_string() + ": " + (*match)[1].str());
      }
    }
  EXPECT_GT(looked, 0) << "the scan finds the lookups";
  EXPECT_TRUE(missing.empty()) << Lines(missing);
}

}  // namespace
}  // namespace project::testing
