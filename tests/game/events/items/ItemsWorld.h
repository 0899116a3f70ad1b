/*
 * Sets up a hero's bag, a small catalog and scripted random draws for the item tests. The
 * constructor registers the blueprints and then makes the managers from them; a test takes an item
 * with Given, acts on it and reads the outcome through the small accessors. These go through the
 * hero and the game at each call, so a test that loads a save has to replace those members first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemsManager.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "tests/game/events/buffs/BuffsWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {

// The hero with an inventory and pets, a catalog of items written as designers write them, a cat
// blueprint, and scripted draws.
class ItemsWorld : public BuffsWorld {
 protected:
  ItemsWorld() {
    // The member initializer of draws has run before this body, so the engine gets a ready object,
    // the same one the tests script.
    platform::EngineRandom::Set(draws);
    AddBuff("Glow", BuffSpec());
    AddBuff("Ward", BuffSpec());
    AddBuff("Spark", BuffSpec());
    AddBuff("Ring", BuffSpec());
    // Costs 30 and sells for 10; it has no equipment type, so its buffs are passive ones.
    AddEntry("Amulet", 30, 10, {{"hasPassiveBuffs", true}, {"passiveBuffIds", {"Glow", "Ward"}}});
    AddEntry("OakWand", 50, 20, {{"equipmentType", 1}, {"equipmentBuffIds", {"Spark"}}});
    // Shares Glow with the amulet and Spark with the oak wand, and is the one entry with both
    // passive and equipment buffs. Tests use this to tell the two kinds apart and to watch Spark
    // change hands.
    AddEntry("ElderWand", 150, 40, {{"equipmentType", 1}, {"hasPassiveBuffs", true}, {"passiveBuffIds", {"Glow"}}, {"equipmentBuffIds", {"Spark"}}});
    // Type 2 is another slot than the wands' 1, so the phone can be equipped beside a wand. The -1
    // leaves out its sell price.
    AddEntry("Smartphone", 60, -1, {{"equipmentType", 2}, {"equipmentBuffIds", {"Ring"}}});
    AddEntry("Cookbook", 5, 1, {{"gameEventIds", {"ReadCookbook"}}, {"isIngredient", false}});
    AddBlueprint("Items", nlohmann::json::array({
                              {{"component", "TypeComponent"}, {"value", {{"alias", 10045}}}},
                              {{"component", "ItemInfosListComponent"},
                               {"value", {{"ids", {"Amulet", "OakWand", "ElderWand", "Smartphone", "Cookbook"}}, {"sellEventId", "SellItem"}}}},
                          }));
    AddBlueprint("Cat", nlohmann::json::array({
                            {{"component", "TypeComponent"}, {"value", {{"alias", 10043}}}},
                            {{"component", "PetSettings"}, {"value", {{"aPCost", 2}, {"moneyCost", 20}}}},
                            {{"component", "BreedComponent"}, {"value", {{"name", {{"localizationKey", "Tabby"}}}}}},
                            {{"component", "ShopPriceStat"}, {"value", {{"baseValue", 40}}}},
                            {{"component", "SellPriceStat"}, {"value", {{"baseValue", 15}}}},
                        }),
                 "Person");
    core::ECF::CreateWithNewEntity<CreaturesManager>(game)->Initialize();
    // Made after the entries are registered, since the list names them by id.
    catalog = core::ECF::CreateWithEntityBuilder<ItemsManager>("Items", game);
    catalog->Initialize();
  }

  // A catalog entry; a negative sell price leaves it unsellable.
  void AddEntry(const std::string& id, int price, int sellPrice, const nlohmann::json& settings) {
    auto builders = nlohmann::json::array({
        {{"component", "TypeComponent"}, {"value", {{"alias", 10046}}}},
        {{"component", "NameComponent"}, {"value", {{"localizableText", {{"localizationKey", id}}}}}},
        {{"component", "ItemSettings"}, {"value", settings}},
        {{"component", "ShopPriceStat"}, {"value", {{"baseValue", price}}}},
    });
    // A price of 0 still adds the stat; a negative one adds none, so an entry without a sell price
    // differs from one that sells for 0.
    if (sellPrice >= 0) builders.push_back({{"component", "SellPriceStat"}, {"value", {{"baseValue", sellPrice}}}});
    AddBlueprint(id, builders);
  }

  std::shared_ptr<Inventory> Bag() const { return hero->GetEntity()->GetExisting<Inventory>(); }
  // The id has to be in the catalog's list, as the entry is used without a check. Passive buffs
  // start here; equipping is left to the test.
  std::shared_ptr<Item> Given(const std::string& id) {
    auto item = catalog->GetElementById(id)->CreateItem();
    item->AddToInventory(Bag());
    return item;
  }
  std::vector<std::string> HeldIds() const {
    std::vector<std::string> ids;
    // Keeps the order of the bag, so tests can compare whole lists: items given earlier come
    // first.
    for (std::size_t i = 0; i < Bag()->Items().Count(); ++i) ids.push_back(Bag()->Items()[i]->Id());
    return ids;
  }
  int Money() const { return hero->Money()->MoneyLeft(); }
  std::size_t EntitiesOf(core::TypeAlias alias) const { return game->GetEntitiesByType(alias).size(); }

  std::shared_ptr<testsupport::ScriptedRandomRange> draws = std::make_shared<testsupport::ScriptedRandomRange>();
  // Belongs to the game it was made in; after loading a save it has to be looked up again.
  std::shared_ptr<ItemsManager> catalog;
};

}  // namespace project::testing
