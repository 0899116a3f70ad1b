#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "game/life/ITurnBased.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class ItemInfo;
class Pet;
class ShopSettings;
class ShopStatusComponent;

// A shop with a fresh stock every year: catalog items by id and generated pets (multi references
// under Pet), drawn by weight. The hero buys with money; unsold pets are destroyed at the year's end.
class Shop final : public core::MainController, public ITurnBased {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Shop;
  Shop() = default;
  explicit Shop(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the shop announces itself to its manager.
  void Initialize() override;

  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  // The stock's catalog entries in stock order; ids the catalog does not know are left out.
  std::vector<std::shared_ptr<ItemInfo>> CurrentItemsList() const;
  const std::vector<std::string>& CurrentItemIds() const;
  const std::vector<std::shared_ptr<Pet>>& CurrentPets() const { return currentPets; }

  bool CanBeBought(const ItemInfo& itemInfo) const;
  // Paid, reported, made and put into the hero's inventory, and out of the stock; false (logged) when
  // the hero cannot pay.
  bool TryBuyItemAndAddToInventory(const std::shared_ptr<ItemInfo>& itemInfo);
  void RemoveFromCurrentItemsList(const ItemInfo& itemInfo);
  bool CanBeBought(const Pet& pet) const;
  // Paid and given to the hero, and out of the shop; false (logged) when the hero cannot pay or may have
  // no more pets, with nothing paid.
  bool TryBuyPetAndAddToHeroPets(const std::shared_ptr<Pet>& pet);
  void RemoveFromCurrentPets(const std::shared_ptr<Pet>& pet);

  // The year's stock of items and pets.
  void OnTurnStart() override;
  // The pets nobody bought are destroyed.
  void OnTurnEnd() override;

 protected:
  // Its pets for sale are brought back.
  void OnBeforeLoaded() override;

 private:
  void PublishStatus();

  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<ShopSettings> settings;
  std::shared_ptr<ShopStatusComponent> status;
  std::vector<std::shared_ptr<Pet>> currentPets;
};

}  // namespace project
