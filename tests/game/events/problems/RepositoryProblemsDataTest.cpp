/*
 * Starts a game on the repository's own blueprints, makes the hero from "HumanHero" and lets the
 * managers build buffs, problems and shop stock from those data. Scripted draws stand in for the
 * engine's random numbers, so a test has to queue its values in the order in which the code under
 * test will use them. Each test then drives turn starts or purchases and checks both the resulting
 * state and the log, where a blueprint that reads badly would show up. The hero is shared state
 * within a test: buffs, age and money set by one step still count in the next.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/events/buffs/StatModifierBuffLogic.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "platform/core/EngineRandom.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/game/life/RepositoryGameWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {
namespace {

// The repository's buffs and problems, made the way a running game makes them, on its hero.
class RepositoryProblemsDataTest : public RepositoryGameWorld {
 protected:
  void SetUp() override {
    // A fatal failure inside the helper only returns from the helper; the macro ends SetUp as
    // well, so no hero is built on a game that failed to start.
    ASSERT_NO_FATAL_FAILURE(StartGameAndLocalization());
    // Set before the hero is built, so that draws made through EngineRandom during its creation
    // already come from the script.
    platform::EngineRandom::Set(draws);
    hero = core::ECF::CreateWithEntityBuilder<Hero>("HumanHero", game);
    ASSERT_NE(hero, nullptr);
    hero->Initialize();
  }
  void TearDown() override {
    // These four are set through static calls and would otherwise carry over from this test into
    // the next one.
    platform::EngineRandom::Set(nullptr);
    core::Localization::SetSystemLookup(nullptr);
    core::Dimension::SetCurrent(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  std::shared_ptr<AppliedBuffsController> Applied() const { return hero->GetEntity()->GetExisting<AppliedBuffsController>(); }

  // Declared before the hero, so it is destroyed after it.
  std::shared_ptr<testsupport::ScriptedRandomRange> draws = std::make_shared<testsupport::ScriptedRandomRange>();
  std::shared_ptr<Hero> hero;
};

TEST_F(RepositoryProblemsDataTest, EveryBuffBlueprintMakesABuffWithItsLogic) {
  const auto ids = core::AssetSystem::GetAssetIdsByLabel("Buff");
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_GE(ids.size(), 5u);
  for (const std::string& id : ids) {
    const auto buff = Buff::TryCreateAndActivateBuff(id, hero->GetEntity(), hero->GetEntity());
    ASSERT_NE(buff, nullptr) << id;
    EXPECT_NE(buff->GetBuffLogic(), nullptr) << id;
    EXPECT_NE(buff->Name(), "") << id;
    // Buffs with another kind of logic are valid too and skip this check.
    if (const auto logic = std::dynamic_pointer_cast<StatModifierBuffLogic>(buff->GetBuffLogic())) {
      EXPECT_NE(logic->Modifier(), nullptr) << id;
    }
    if (buff->IsCurse()) {
      EXPECT_NE(buff->CurseRemoveGameEventId(), "") << id;
    }
    // Ends the buff before the next one is made, so that the hero does not gather the whole
    // catalogue.
    buff->Deactivate();
  }
  // The streamed text is evaluated only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryProblemsDataTest, TheHeroTakesItsAgeBuffsAndTheSourceItsProblems) {
  hero->SetAge(6);
  hero->OnTurnStart();
  ASSERT_EQ(Applied()->Buffs().size(), 1u);
  EXPECT_EQ(Applied()->Buffs()[0]->Id(), "SchoolNerves");

  const auto manager = core::ECF::CreateWithEntityBuilder<ProblemsManager>("ProblemsManager", game);
  ASSERT_NE(manager, nullptr);
  manager->Initialize();
  // Fatal on purpose: the draws queued further down are counted out for exactly two sources.
  ASSERT_EQ(manager->Elements().size(), 2u) << "money troubles and gossip";
  // A child owes nothing and nobody gossips about it: neither source rolls.
  manager->OnTurnStart();
  EXPECT_EQ(manager->CurrentProblems().Count(), 0u);
  // A grown-up short of money: the first source's roll of 0.1 succeeds and its one candidate, the
  // debts, arises; the gossip's roll fails.
  hero->SetAge(20);
  hero->Money()->GetMoneyStat()->SetBase(10);
  // The pick follows its successful roll at once, while the failed roll takes no pick: three draws
  // in all. With one candidate even the highest draw lands on it.
  draws->Float(0.1f).Float(testsupport::ScriptedRandomRange::Bound::Highest).Float(0.9f);
  manager->OnTurnStart();
  ASSERT_EQ(manager->CurrentProblems().Count(), 1u);
  EXPECT_EQ(manager->CurrentProblems()[0]->Id(), "Debts");
  EXPECT_EQ(manager->CurrentProblems()[0]->Target(), hero->GetEntity());
  // The hero's own turn start has not run again, so the one buff from before is still counted and
  // the problem's curse comes second: 1 + 1 = 2.
  EXPECT_EQ(Applied()->Buffs().size(), 2u);
  EXPECT_TRUE(Applied()->Buffs()[1]->IsCurse());
}

TEST_F(RepositoryProblemsDataTest, TheShopsStockTheCatalogsItemsAndKittensTheHeroCanBuy) {
  core::ECF::CreateWithEntityBuilder<CreaturesManager>("CreaturesManager", game)->Initialize();
  const auto catalog = core::ECF::CreateWithEntityBuilder<ItemsManager>("ItemsManager", game);
  ASSERT_NE(catalog, nullptr);
  catalog->Initialize();
  EXPECT_GE(catalog->Elements().size(), 4u);
  const auto shops = core::ECF::CreateWithEntityBuilder<ShopsManager>("ShopsManager", game);
  ASSERT_NE(shops, nullptr);
  shops->Initialize();
  for (const auto& shop : {shops->RegularShop(), shops->MagicShop()}) {
    ASSERT_NE(shop, nullptr);
    // The most items and pets the shop stocks; the weighted picks take their first candidates.
    draws->Int(testsupport::ScriptedRandomRange::Bound::Highest).Int(testsupport::ScriptedRandomRange::Bound::Highest);
    // Draws are used up, so this whole script is queued again for each shop before its turn
    // starts.
    for (int i = 0; i < 6; ++i) draws->Float(0);
    // The kitten's name and surname.
    draws->Int(testsupport::ScriptedRandomRange::Bound::Lowest).Int(testsupport::ScriptedRandomRange::Bound::Lowest);
    shop->OnTurnStart();
    EXPECT_FALSE(shop->CurrentItemsList().empty());
    ASSERT_EQ(shop->CurrentPets().size(), 1u);
    EXPECT_NE(shop->CurrentPets()[0]->Breed(), "");
  }
  auto stock = shops->RegularShop()->CurrentItemsList();
  // The cheapest item leaves the most money for the kitten bought afterwards.
  const auto cheapest = *std::min_element(stock.begin(), stock.end(), [](const auto& a, const auto& b) { return a->ShopPrice() < b->ShopPrice(); });
  EXPECT_TRUE(shops->RegularShop()->TryBuyItemAndAddToInventory(cheapest));
  EXPECT_EQ(hero->GetEntity()->GetExisting<Inventory>()->Items().Count(), 1u);
  const auto kitten = shops->RegularShop()->CurrentPets()[0];
  ASSERT_TRUE(shops->RegularShop()->CanBeBought(*kitten));
  EXPECT_TRUE(shops->RegularShop()->TryBuyPetAndAddToHeroPets(kitten));
  EXPECT_EQ(kitten->UpkeepStatus(), PetUpkeepStatus::OnUpkeep);
  // Only errors count here; other log lines are allowed, unlike in the buff test.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
