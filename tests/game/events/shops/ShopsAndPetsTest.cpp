#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopSettings.h"
#include "game/events/shops/ShopStatusComponent.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/pets/PetStatusComponent.h"
#include "game/life/pets/PetsNumberStat.h"
#include "tests/game/events/items/ItemsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Bound = testsupport::ScriptedRandomRange::Bound;

class ShopsAndPetsTest : public ItemsWorld {
 protected:
  ShopsAndPetsTest() {
    AddBlueprint("Pup", json::array({
                            {{"component", "TypeComponent"}, {"value", {{"alias", 10043}}}},
                            {{"component", "PetSettings"}, {"value", {{"aPCost", 1}, {"moneyCost", 5}}}},
                            {{"component", "BreedComponent"}, {"value", {{"name", {{"localizationKey", "Beagle"}}}}}},
                        }),
                 "Person");
    AddShop("Market", {{"Amulet", 1}, {"OakWand", 1}, {"ElderWand", 1}, {"Smartphone", 1}, {"Cookbook", 1}}, 5, 8, 1, 1);
    // Its pets only when a test widens their range; "Stranger" names a character, not a pet.
    AddShop("Alchemist", {{"Amulet", 1}, {"OakWand", 3}, {"Cookbook", 6}}, 2, 2, 0, 0, {{"Cat", 1}, {"Pup", 3}, {"Stranger", 1}});
    AddBlueprint("Shops", json::array({
                              {{"component", "TypeComponent"}, {"value", {{"alias", 10049}}}},
                              {{"component", "ShopsManagerSettings"}, {"value", {{"regularShopId", "Market"}, {"magicShopId", "Alchemist"}}}},
                          }));
    shops = core::ECF::CreateWithEntityBuilder<ShopsManager>("Shops", game);
    shops->Initialize();
  }

  void AddShop(const std::string& id, const std::vector<std::pair<std::string, int>>& items, int minItems, int maxItems, int minPets, int maxPets,
               const std::vector<std::pair<std::string, int>>& pets = {{"Cat", 1}}) {
    json entries = json::array();
    for (const auto& [itemId, weight] : items) entries.push_back({{"itemId", itemId}, {"probabilityWeight", weight}});
    json petEntries = json::array();
    for (const auto& [petId, weight] : pets) petEntries.push_back({{"petId", petId}, {"probabilityWeight", weight}});
    AddBlueprint(id, json::array({
                         {{"component", "TypeComponent"}, {"value", {{"alias", 10050}}}},
                         {{"component", "ShopSettings"},
                          {"value", {{"availableItemEntries", entries}, {"minNumberOfItems", minItems}, {"maxNumberOfItems", maxItems},
                                     {"availablePetEntries", petEntries}, {"minNumberOfPets", minPets}, {"maxNumberOfPets", maxPets}}}},
                     }));
  }
  std::shared_ptr<Pet> NewPet() { return Pet::Generate("Cat"); }
  std::shared_ptr<ReservedExpanses> Reserve(const Pet& pet) const { return pet.GetReservedExpanses(); }
  int HeroAP() const { return hero->GetEntity()->Get<ActionPointsStat>()->Base(); }

  std::shared_ptr<ShopsManager> shops;
};

TEST_F(ShopsAndPetsTest, TheYearsStockIsDrawnByWeightOrIsEverything) {
  ASSERT_NE(shops->RegularShop(), nullptr);
  ASSERT_NE(shops->MagicShop(), nullptr);
  // Five entries and at least five to stock: all of them in order, without a weighted draw.
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shops->RegularShop()->OnTurnStart();
  EXPECT_EQ(shops->RegularShop()->CurrentItemIds(), (std::vector<std::string>{"Amulet", "OakWand", "ElderWand", "Smartphone", "Cookbook"}));
  ASSERT_EQ(shops->RegularShop()->CurrentPets().size(), 1u);
  EXPECT_EQ(draws->floatCalls.size(), 0u);

  // Two of three by weight, without replacement: the top of the weights (Cookbook), then the top of
  // what is left (OakWand).
  draws->Int(Bound::Lowest).Int(Bound::Lowest).Float(Bound::Highest).Float(Bound::Highest);
  shops->MagicShop()->OnTurnStart();
  EXPECT_EQ(shops->MagicShop()->CurrentItemIds(), (std::vector<std::string>{"Cookbook", "OakWand"}));
  EXPECT_TRUE(shops->MagicShop()->CurrentPets().empty());
}

TEST_F(ShopsAndPetsTest, BuyingNeedsTheMoneyAndTakesTheItemOutOfTheStock) {
  const auto shop = shops->RegularShop();
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shop->OnTurnStart();
  const auto elder = catalog->GetElementById("ElderWand");
  EXPECT_FALSE(shop->CanBeBought(*elder));
  EXPECT_FALSE(shop->TryBuyItemAndAddToInventory(elder));
  EXPECT_TRUE(Logged("Something went wrong."));
  EXPECT_EQ(Money(), 100);

  const auto oak = catalog->GetElementById("OakWand");
  ASSERT_TRUE(shop->CanBeBought(*oak));
  EXPECT_TRUE(shop->TryBuyItemAndAddToInventory(oak));
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(HeldIds(), std::vector<std::string>{"OakWand"});
  EXPECT_EQ(shop->CurrentItemIds(), (std::vector<std::string>{"Amulet", "ElderWand", "Smartphone", "Cookbook"}));
}

TEST_F(ShopsAndPetsTest, ABoughtPetStaysAndAnUnboughtOneIsDestroyedAtTheYearsEnd) {
  const auto shop = shops->RegularShop();
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shop->OnTurnStart();
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shops->RegularShop()->OnTurnEnd();
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Pet), 0u);

  shop->OnTurnStart();
  const auto cat = shop->CurrentPets().at(0);
  EXPECT_EQ(cat->UpkeepStatus(), PetUpkeepStatus::None);
  ASSERT_TRUE(shop->CanBeBought(*cat));
  ASSERT_TRUE(shop->TryBuyPetAndAddToHeroPets(cat));
  // 40 paid, then 20 held aside for the first year, with 2 action points.
  EXPECT_EQ(Money(), 40);
  EXPECT_EQ(HeroAP(), 8);
  EXPECT_EQ(cat->UpkeepStatus(), PetUpkeepStatus::OnUpkeep);
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*cat->GetEntity(), core::TypeAlias::Owner), hero->GetEntity());
  EXPECT_EQ(RestrictionCandidates::Of(core::TypeAlias::Pet), std::vector<core::EntityPtr>{cat->GetEntity()});
  shop->OnTurnEnd();
  EXPECT_EQ(hero->Pets()->AlivePets(), std::vector<std::shared_ptr<Pet>>{cat});
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Pet), 1u);
}

// Upkeep 20 money and 2 points a year: paid while the purse allows, then the pet is marked and dies
// at the following end of year, without aging and with nothing to give back.
TEST_F(ShopsAndPetsTest, APetIsKeptWhileItsUpkeepIsPaidAndDiesTheYearAfterItIsNot) {
  hero->Money()->SpendMoney(55);
  const auto cat = NewPet();
  ASSERT_TRUE(hero->Pets()->TryAddPet(cat, false));
  const int age = cat->Age();
  struct Year {
    int heroMoney;
    PetUpkeepStatus status;
    int reserved;
    bool alive;
  };
  // 45 → 25 free with 20 held; each year end pays 20 and holds 20 more while it can.
  const std::vector<Year> years = {
      {5, PetUpkeepStatus::OnUpkeep, 20, true},
      {5, PetUpkeepStatus::GoingToDie, 0, true},
      {5, PetUpkeepStatus::GoingToDie, 0, false},
  };
  EXPECT_EQ(Money(), 25);
  for (std::size_t year = 0; year < years.size(); ++year) {
    hero->ActionPoints()->RestoreApToMax();
    for (const auto& pet : std::vector<std::shared_ptr<Pet>>(hero->Pets()->AlivePets())) pet->OnTurnEnd();
    EXPECT_EQ(Money(), years[year].heroMoney) << year;
    EXPECT_EQ(cat->UpkeepStatus(), years[year].status) << year;
    EXPECT_EQ(Reserve(*cat)->ReservedMoney(), years[year].reserved) << year;
    EXPECT_EQ(cat->Status() == CharacterStatus::Alive, years[year].alive) << year;
  }
  EXPECT_EQ(cat->Age(), age + 2);
  EXPECT_EQ(hero->Pets()->Pets(), std::vector<std::shared_ptr<Pet>>{cat});
  EXPECT_TRUE(hero->Pets()->AlivePets().empty());
}

TEST_F(ShopsAndPetsTest, ADeadPetGivesBackWhatWasHeldAsideAndFreesItsPlace) {
  const auto first = NewPet();
  const auto second = NewPet();
  ASSERT_TRUE(hero->Pets()->TryAddPet(first, false));
  ASSERT_TRUE(hero->Pets()->TryAddPet(second, false));
  EXPECT_EQ(Money(), 60);
  const auto third = NewPet();
  EXPECT_FALSE(hero->Pets()->CanAddPet());
  EXPECT_FALSE(hero->Pets()->TryAddPet(third, false));
  first->Kill();
  EXPECT_EQ(Money(), 80);
  EXPECT_TRUE(hero->Pets()->TryAddPet(third, false));
}

// At the number of pets the hero may have, the pet effect gives nothing and leaves no pet behind.
TEST_F(ShopsAndPetsTest, APetTheHeroCannotTakeIsNotGiven) {
  const auto effect = Record<GameEffect>({{"kind", "PetGameEffect"}, {"petId", "Cat"}});
  draws->Float(0);
  const auto results = effect->Calculate(hero->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->VerbalText(*results[0]), hero->Pets()->Pets()[0]->Name() + " (Tabby)");
  hero->GetEntity()->Get<PetsNumberStat>()->SetBase(1);
  log.Clear();
  draws->Float(0);
  EXPECT_TRUE(effect->Calculate(hero->GetEntity()).empty());
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Pet), 1u);
}

// The number lowered below the living pets (by an effect) must not make a load drop any of them.
TEST_F(ShopsAndPetsTest, ASavedGameKeepsItsPetsTheirUpkeepAndTheShopsStock) {
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shops->RegularShop()->OnTurnStart();
  const auto first = NewPet();
  const auto second = NewPet();
  hero->Pets()->TryAddPet(first, false);
  hero->Pets()->TryAddPet(second, false);
  hero->GetEntity()->Get<PetsNumberStat>()->SetBase(1);
  const int money = Money();

  game = SavedAndLoaded(*game);
  core::Dimension::SetCurrent(game);
  InitializeLoaded({core::TypeAlias::ShopsManager, core::TypeAlias::Hero, core::TypeAlias::Pet});
  hero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  shops = core::EntityBindingsUtility::MainController<ShopsManager>(*game->GetEntitiesByType(core::TypeAlias::ShopsManager).at(0));
  ASSERT_EQ(hero->Pets()->AlivePets().size(), 2u);
  EXPECT_EQ(hero->Pets()->AlivePets()[0]->UpkeepStatus(), PetUpkeepStatus::OnUpkeep);
  EXPECT_EQ(Reserve(*hero->Pets()->AlivePets()[1])->ReservedMoney(), 20);
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(shops->RegularShop()->CurrentItemIds().size(), 5u);
  EXPECT_EQ(shops->RegularShop()->CurrentPets().size(), 1u);
  EXPECT_FALSE(hero->Pets()->CanAddPet());
}

// Loading writes nothing of its own: a game with items held and equipped, a stock, pets for sale,
// a pet on upkeep and a dead one saves again to the bytes it was loaded from, and goes on.
TEST_F(ShopsAndPetsTest, ALoadedGameSavesToTheBytesItWasLoadedFrom) {
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shops->RegularShop()->OnTurnStart();
  draws->Int(Bound::Lowest).Int(Bound::Lowest).Float(Bound::Highest).Float(Bound::Highest);
  shops->MagicShop()->OnTurnStart();
  Given("OakWand")->Equip();
  Given("Amulet");
  Given("Smartphone")->Equip();
  ASSERT_TRUE(shops->RegularShop()->TryBuyItemAndAddToInventory(catalog->GetElementById("Cookbook")));
  const auto kept = NewPet();
  const auto lost = NewPet();
  ASSERT_TRUE(hero->Pets()->TryAddPet(kept, false));
  ASSERT_TRUE(hero->Pets()->TryAddPet(lost, false));
  lost->Kill();
  const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});

  game = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
  core::Dimension::SetCurrent(game);
  // Managers first, then the creatures, then what they hold, as a load does.
  InitializeLoaded({core::TypeAlias::CreaturesManager, core::TypeAlias::ItemsManager, core::TypeAlias::ShopsManager,
                    core::TypeAlias::StatModifier, core::TypeAlias::Hero, core::TypeAlias::Buff, core::TypeAlias::Pet, core::TypeAlias::Item});
  EXPECT_EQ(core::BinarySerializerRuntime::GetBytes({game.get()}), saved);

  hero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  shops = core::EntityBindingsUtility::MainController<ShopsManager>(*game->GetEntitiesByType(core::TypeAlias::ShopsManager).at(0));
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"OakWand", "Amulet", "Smartphone", "Cookbook"}));
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Wand)->Id(), "OakWand");
  EXPECT_EQ(shops->RegularShop()->CurrentItemIds(), (std::vector<std::string>{"Amulet", "OakWand", "ElderWand", "Smartphone"}));
  EXPECT_EQ(shops->MagicShop()->CurrentItemIds(), (std::vector<std::string>{"Cookbook", "OakWand"}));
  ASSERT_EQ(hero->Pets()->Pets().size(), 2u);
  ASSERT_EQ(hero->Pets()->AlivePets().size(), 1u);
  // The year goes on from the loaded state: the unsold cat goes, the upkeep is paid and held again.
  const int money = Money();
  shops->RegularShop()->OnTurnEnd();
  hero->ActionPoints()->RestoreApToMax();
  hero->Pets()->AlivePets()[0]->OnTurnEnd();
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Pet), 2u);
  EXPECT_EQ(Money(), money - 20);
  EXPECT_EQ(hero->Pets()->AlivePets()[0]->UpkeepStatus(), PetUpkeepStatus::OnUpkeep);
}

// Pets drawn by weight without replacement, each a creature of its blueprint; an entry that makes
// no pet is logged, leaves nothing behind and takes the place of one pet that year.
TEST_F(ShopsAndPetsTest, TheYearsPetsAreDrawnByWeightAndOnlyPetsAreOffered) {
  const auto shop = shops->MagicShop();
  const auto settings = shop->GetEntity()->GetShared<ShopSettings>();
  settings->minNumberOfPets = 2;
  settings->maxNumberOfPets = 2;
  const auto breeds = [&] {
    std::vector<std::string> names;
    for (const auto& pet : shop->CurrentPets()) names.push_back(pet->Breed());
    return names;
  };
  // Two items first; then the pets: the top of the weights (the stranger), then the top of what is
  // left (the pup).
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  draws->Float(Bound::Highest).Float(Bound::Highest).Float(Bound::Highest).Float(Bound::Highest);
  shop->OnTurnStart();
  EXPECT_EQ(breeds(), std::vector<std::string>{"Beagle"});
  EXPECT_TRUE(Logged("Stranger is not a pet."));
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Npc), 0u);

  shop->OnTurnEnd();
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  draws->Float(Bound::Lowest).Float(Bound::Lowest).Float(Bound::Lowest).Float(Bound::Lowest);
  shop->OnTurnStart();
  EXPECT_EQ(breeds(), (std::vector<std::string>{"Tabby", "Beagle"}));
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Pet), 2u);
  EXPECT_TRUE(draws->Exhausted());
}

// A pet costs its buy price (40) and then holds aside its first year's upkeep (20 money, 2 points)
// only when what is left covers it.
struct PetPurchase {
  int money;
  int actionPoints;
  bool bought;
  PetUpkeepStatus status;
  int moneyLeft;
  int reserved;
};

class PetPurchaseTest : public ShopsAndPetsTest, public ::testing::WithParamInterface<PetPurchase> {};

TEST_P(PetPurchaseTest, ThePriceIsPaidAndTheUpkeepHeldWhenTheHeroCanAffordThem) {
  const PetPurchase& c = GetParam();
  hero->Money()->SpendMoney(100 - c.money);
  hero->GetEntity()->Get<ActionPointsStat>()->SetBase(c.actionPoints);
  const auto shop = shops->RegularShop();
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shop->OnTurnStart();
  const auto cat = shop->CurrentPets().at(0);

  EXPECT_EQ(shop->CanBeBought(*cat), c.bought);
  EXPECT_EQ(shop->TryBuyPetAndAddToHeroPets(cat), c.bought);
  EXPECT_EQ(Logged("Something went wrong."), !c.bought);
  EXPECT_EQ(shop->CurrentPets().empty(), c.bought);
  EXPECT_EQ(hero->Pets()->Pets().size(), c.bought ? 1u : 0u);
  EXPECT_EQ(cat->UpkeepStatus(), c.status);
  EXPECT_EQ(Money(), c.moneyLeft);
  EXPECT_EQ(Reserve(*cat)->ReservedMoney(), c.reserved);
}

INSTANTIATE_TEST_SUITE_P(Purses, PetPurchaseTest,
                         ::testing::Values(PetPurchase{39, 10, false, PetUpkeepStatus::None, 39, 0},
                                           PetPurchase{40, 10, true, PetUpkeepStatus::GoingToDie, 0, 0},
                                           PetPurchase{59, 10, true, PetUpkeepStatus::GoingToDie, 19, 0},
                                           PetPurchase{60, 10, true, PetUpkeepStatus::OnUpkeep, 0, 20},
                                           PetPurchase{100, 1, true, PetUpkeepStatus::GoingToDie, 60, 0}));

// At the number of pets the hero may have, a pet is refused before anything is paid.
TEST_F(ShopsAndPetsTest, APetBeyondTheHerosNumberIsRefusedWithoutPaying) {
  hero->GetEntity()->Get<PetsNumberStat>()->SetBase(0);
  const auto shop = shops->RegularShop();
  draws->Int(Bound::Lowest).Int(Bound::Lowest);
  shop->OnTurnStart();
  const auto cat = shop->CurrentPets().at(0);
  EXPECT_FALSE(shop->CanBeBought(*cat));
  EXPECT_FALSE(shop->TryBuyPetAndAddToHeroPets(cat));
  EXPECT_EQ(Money(), 100);
  EXPECT_EQ(shop->CurrentPets().size(), 1u);
}

}  // namespace
}  // namespace project::testing
