#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/jobs/Career.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/events/jobs/VacancyEventsSettings.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/MoneyController.h"
#include "platform/core/EngineRandom.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {
namespace {

// The jobs of the game's designer data, read by the asset system the way the game reads them.
class RepositoryJobsDataTest : public core::testing::RepositoryDataWorld {
 protected:
  void SetUp() override {
    const auto scene = platform::SceneObject::Create("Input");
    const auto input = scene->AddComponent<core::InputController>();
    input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "the first scene");
    ASSERT_NE(input->assetSystemTemp, nullptr);
    Start(*input->assetSystemTemp);
    core::DimensionsUtility::SetSource(core::DimensionName::Game, [this] { return game; });
    core::Dimension::SetCurrent(game);
    core::DimensionsUtility::SetSource(core::DimensionName::Application, [this] { return application; });
    for (const core::DimensionName name : {core::DimensionName::Game, core::DimensionName::Application})
      core::DimensionsUtility::SetBrokerSource(name, [this] { return broker; });
    localization = core::ECF::CreateWithEntityBuilder<core::LocalizationController>("Localization", application);
    ASSERT_NE(localization, nullptr);
    core::Localization::SetSystemLookup([this] { return std::static_pointer_cast<core::ILocalizationSystem>(localization); });
    localization->Initialize();
  }
  void TearDown() override {
    platform::EngineRandom::Set(nullptr);
    core::Localization::SetSystemLookup(nullptr);
    core::Dimension::SetCurrent(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  std::shared_ptr<core::Dimension> game = std::make_shared<core::Dimension>(core::DimensionName::Game);
  std::shared_ptr<core::Dimension> application = std::make_shared<core::Dimension>(core::DimensionName::Application);
  std::shared_ptr<core::LocalizationController> localization;
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
};

TEST_F(RepositoryJobsDataTest, OneCompanyWithALadderOfThreeAndOneOfTwo) {
  const auto manager = std::dynamic_pointer_cast<JobsManager>(core::ECF::CreateWithEntityBuilder("JobsManager", game));
  ASSERT_NE(manager, nullptr);
  manager->Initialize();
  ASSERT_EQ(manager->Elements().size(), 1u);
  const auto& careers = manager->Elements().front()->Elements();
  ASSERT_EQ(careers.size(), 2u);
  EXPECT_EQ(careers[0]->Elements().size(), 3u);
  EXPECT_EQ(careers[1]->Elements().size(), 2u);
  EXPECT_GE(manager->SimpleVacancies().size(), 2u);
  EXPECT_GE(manager->ComplexVacancies().size(), 2u);
  EXPECT_EQ(manager->Elements().front()->Name(), "Harbour Diner");

  for (const auto& vacancy : manager->AllVacancies()) {
    EXPECT_GT(vacancy->Salary(), 0) << vacancy->Id();
    ASSERT_NE(vacancy->EventsSettings(), nullptr) << vacancy->Id();
    EXPECT_FALSE(vacancy->EventsSettings()->fireEventId.empty()) << vacancy->Id();
    EXPECT_FALSE(vacancy->GameEffects().empty()) << vacancy->Id();
  }
  // The offer holds two or three a year.
  const auto draws = std::make_shared<testsupport::ScriptedRandomRange>();
  platform::EngineRandom::Set(draws);
  draws->Int(testsupport::ScriptedRandomRange::Bound::Highest).Int(testsupport::ScriptedRandomRange::Bound::Highest);
  manager->OnTurnStart();
  EXPECT_EQ(manager->HeroVacancies().Count(), 3u);
  EXPECT_EQ(draws->intCalls.front(), (testsupport::ScriptedRandomRange::IntCall{2, 4}));

  // The kitchen hand's salary reaches the hero who works there.
  const auto hero = std::dynamic_pointer_cast<Hero>(core::ECF::CreateWithEntityBuilder("HumanHero", game));
  ASSERT_NE(hero, nullptr);
  hero->Initialize();
  const auto kitchenHand = careers[0]->Elements().front();
  const auto job = kitchenHand->TryGetJob(*hero, true);
  const int before = hero->Money()->MoneyLeft();
  draws->Float(0);
  for (const auto& effect : kitchenHand->GameEffects()) effect->Calculate(job->GetEntity());
  EXPECT_EQ(hero->Money()->MoneyLeft(), before + kitchenHand->Salary());
  EXPECT_NE(core::AssetSystem::GetObject<Prerequisite>("Prerequisite.HasJob"), nullptr);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
