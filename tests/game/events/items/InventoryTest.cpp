/*
 * Follows items from entering the hero's inventory through equipping to being sold or destroyed,
 * and checks that buffs, slots and the catalog's lists agree after every step. Passive buffs last
 * while the item is held, equipment buffs while it is equipped. The lists of applied ids are in
 * order of application, so they also show when a buff was ended and applied anew. Refused actions
 * are recognised by their log messages.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "tests/game/events/items/ItemsWorld.h"

namespace project::testing {
namespace {

class InventoryTest : public ItemsWorld {};

TEST_F(InventoryTest, AnItemInTheInventoryKeepsItsPassiveBuffsUntilItIsSold) {
  const auto amulet = Given("Amulet");
  EXPECT_EQ(HeldIds(), std::vector<std::string>{"Amulet"});
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Ward"}));
  // The buff names the item itself as its invoker, not the hero.
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*Applied()->Buffs()[0]->GetEntity(), core::TypeAlias::Invoker), amulet->GetEntity());
  EXPECT_EQ(catalog->GetElementById("Amulet")->Items().size(), 1u);
  EXPECT_EQ(RestrictionCandidates::Of(core::TypeAlias::Item), std::vector<core::EntityPtr>{amulet->GetEntity()});

  // Twice into the same inventory: refused.
  amulet->AddToInventory(Bag());
  EXPECT_TRUE(Logged("Something went wrong."));
  EXPECT_EQ(HeldIds().size(), 1u);

  amulet->SellItem();
  // The sell price of 10 goes on top of the starting 100. The sale also ends both buffs and
  // removes the item from the bag, the catalog entry's list and the game.
  EXPECT_EQ(Money(), 110);
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_TRUE(AppliedIds().empty());
  EXPECT_TRUE(catalog->GetElementById("Amulet")->Items().empty());
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Item), 0u);
}

TEST_F(InventoryTest, AnItemWithoutASellPriceSellsForNothing) {
  // The fixture gives this entry no sell price at all. The entry reports that as 0 and unsellable,
  // yet SellItem still removes the item and leaves the money at 100.
  const auto entry = catalog->GetElementById("Smartphone");
  EXPECT_FALSE(entry->IsSellable());
  EXPECT_EQ(entry->SellPrice(), 0);
  EXPECT_TRUE(catalog->GetElementById("Cookbook")->IsSellable());
  Given("Smartphone")->SellItem();
  EXPECT_EQ(Money(), 100);
  EXPECT_TRUE(HeldIds().empty());
}

TEST_F(InventoryTest, ASlotHoldsOneItemAndEquipmentBuffsLastWhileEquipped) {
  const auto oak = Given("OakWand");
  // Glow is passive on this wand, so it starts here, ahead of the equipment buffs Spark and Ring.
  const auto elder = Given("ElderWand");
  const auto phone = Given("Smartphone");
  oak->Equip();
  phone->Equip();
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Spark", "Ring"}));
  EXPECT_FALSE(oak->CanBeEquipped());

  // The elder wand takes the wand slot: the oak wand's buff ends first.
  elder->Equip();
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Wand), elder);
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Phone), phone);
  EXPECT_FALSE(oak->IsEquipped());
  // Both wands carry Spark. It has moved behind Ring because the oak wand's Spark was ended and
  // the elder wand's applied as a new one.
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Ring", "Spark"}));
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*hero->GetEntity(), core::TypeAlias::Wand), elder->GetEntity());

  // Destroying the equipped wand ends its equipment and passive buffs and empties the slot.
  elder->Destroy();
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Wand), nullptr);
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*hero->GetEntity(), core::TypeAlias::Wand), nullptr);
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Ring"});
  // The oak wand stayed in the bag when it lost the slot, and it does not return to the slot by
  // itself: Spark is gone with the elder wand.
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"OakWand", "Smartphone"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InventoryTest, WhatCannotBeEquippedOrUnequippedIsRefused) {
  // This wand is of a kind that can be equipped but lies in no inventory; the cookbook is in the
  // bag but has no equipment type. Each is refused for its own reason.
  const auto loose = catalog->GetElementById("OakWand")->CreateItem();
  loose->Equip();
  const auto book = Given("Cookbook");
  book->Equip();
  book->Unequip();
  const std::string equip = "Attempt to equip " + loose->ToString() + " while CanBeEquipped == false";
  EXPECT_TRUE(Logged(equip));
  EXPECT_TRUE(Logged("Attempt to equip " + book->ToString() + " while CanBeEquipped == false"));
  EXPECT_TRUE(Logged("Attempt to unequipped " + book->ToString() + " while IsEquipped == false"));
  EXPECT_TRUE(AppliedIds().empty());
  EXPECT_EQ(book->GameEventIds(), std::vector<std::string>{"ReadCookbook"});
}

TEST_F(InventoryTest, ASavedGameKeepsTheInventoryItsSlotsAndItsBuffs) {
  const auto oak = Given("OakWand");
  Given("Amulet");
  const auto phone = Given("Smartphone");
  oak->Equip();
  phone->Equip();

  game = SavedAndLoaded(*game);
  // The loaded game is made current before its controllers are initialized, and the fixture's
  // catalog and hero are replaced because Bag and Money go through the hero. Otherwise the checks
  // would read the game before the save.
  core::Dimension::SetCurrent(game);
  catalog = core::EntityBindingsUtility::MainController<ItemsManager>(*game->GetEntitiesByType(core::TypeAlias::ItemsManager).at(0));
  catalog->Initialize();
  hero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  hero->Initialize();
  InitializeLoaded({core::TypeAlias::Buff, core::TypeAlias::Item});
  ASSERT_EQ(HeldIds(), (std::vector<std::string>{"OakWand", "Amulet", "Smartphone"}));
  const auto wand = Bag()->GetEquippedItem(EquipmentType::Wand);
  ASSERT_NE(wand, nullptr);
  EXPECT_EQ(wand->Id(), "OakWand");
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Phone)->Id(), "Smartphone");
  // Four ids and no repeats: initializing the loaded items does not apply their buffs a second
  // time.
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Ward", "Spark", "Ring"}));
  EXPECT_EQ(catalog->GetElementById("OakWand")->Items().size(), 1u);

  wand->Destroy();
  // Spark ends with the wand, so the tie between an item and its buffs survives loading too.
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Ward", "Ring"}));
  EXPECT_TRUE(catalog->GetElementById("OakWand")->Items().empty());
  // Only the phone equipped now.
  game = SavedAndLoaded(*game);
  // This round covers one slot empty and the other filled. The catalog is not looked up again, so
  // the checks below keep to the bag.
  core::Dimension::SetCurrent(game);
  hero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  hero->Initialize();
  InitializeLoaded({core::TypeAlias::Buff, core::TypeAlias::Item});
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Wand), nullptr);
  EXPECT_NE(Bag()->GetEquippedItem(EquipmentType::Phone), nullptr);
}

}  // namespace
}  // namespace project::testing
