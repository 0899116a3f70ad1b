#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/validation/ContentValidator.h"
#include "tests/framework/services/AssetWorld.h"

namespace project::testing {
namespace {

// The game's designer data in the repository, read by the asset system the way the game reads it.
class RepositoryEventsDataTest : public core::testing::RepositoryDataWorld {
 protected:
  void SetUp() override {
    const auto scene = platform::SceneObject::Create("Input");
    const auto input = scene->AddComponent<core::InputController>();
    input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "the first scene");
    ASSERT_NE(input->assetSystemTemp, nullptr);
    Start(*input->assetSystemTemp);
    core::DimensionsUtility::SetSource(core::DimensionName::Application, [this] { return application; });
    core::DimensionsUtility::SetBrokerSource(core::DimensionName::Application, [this] { return broker; });
    localization = core::ECF::CreateWithEntityBuilder<core::LocalizationController>("Localization", application);
    ASSERT_NE(localization, nullptr);
    core::Localization::SetSystemLookup([this] { return std::static_pointer_cast<core::ILocalizationSystem>(localization); });
    localization->Initialize();
  }
  void TearDown() override {
    core::Localization::SetSystemLookup(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  std::shared_ptr<core::Dimension> application = std::make_shared<core::Dimension>(core::DimensionName::Application);
  std::shared_ptr<core::LocalizationController> localization;
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
};

TEST_F(RepositoryEventsDataTest, TheContentValidatorFindsNothingWrong) {
  const auto assets = core::AssetSystem::Instance();
  ASSERT_NE(assets, nullptr);
  std::vector<std::string> problems = ContentValidator::CheckDatabase(*assets);
  // The spine's settings assets are types of a layer above this one; the screens' tests check the
  // database with every layer.
  std::erase_if(problems, [](const std::string& problem) {
    return problem.rfind("AppConfig: ", 0) == 0 || problem.rfind("GameConfigs: ", 0) == 0;
  });
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RepositoryEventsDataTest, SharedRecordsLoadByIdWithTheirTexts) {
  const auto effect = std::dynamic_pointer_cast<StatGameEffect>(core::AssetSystem::GetObject<GameEffect>("Effect.HealthPlus10"));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Name(), "Effect.HealthPlus10");
  EXPECT_EQ(effect->ExpectedVerbalText(), "Health");
  effect->statTargetValue = StatTargetValue::Max;
  EXPECT_EQ(effect->ExpectedVerbalText(), "Health (Max)");
  effect->statTargetValue = StatTargetValue::Base;
  EXPECT_EQ(effect->ExpectedIconText(), core::Glyphs::GetGlyphByTypeAlias(core::TypeAlias::HealthStat));

  // A field naming the shared record by id answers the same object.
  const auto again = RecordSlot<GameEffect>::ReadFile({{"ref", "Effect.HealthPlus10"}}, "test.json");
  EXPECT_EQ(again, effect);
  EXPECT_NE(core::AssetSystem::GetObject<Prerequisite>("Prerequisite.Adult"), nullptr);
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

}  // namespace
}  // namespace project::testing
