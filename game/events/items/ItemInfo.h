#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "game/events/items/EquipmentType.h"
#include "platform/engine/assets/Picture.h"

namespace core {
class DescriptionComponent;
class NameComponent;
class PictureComponent;
}  // namespace core

namespace project {

class GameEvent;
class Item;
class ItemSettings;
class SellPriceStat;
class ShopPriceStat;

// One kind of item of the catalog: texts, prices, settings, and every item made from it (multi
// references under Item, dropped as each item's entity goes).
class ItemInfo final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ItemInfo;
  ItemInfo() = default;
  explicit ItemInfo(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The settings and prices; the buy price is added when absent, the sell price only read.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the entry announces itself.
  void Initialize() override;

  // A new item of this kind in the entry's dimension, in no inventory.
  std::shared_ptr<Item> CreateItem();

  const std::string& Id() const { return id; }
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  std::shared_ptr<const platform::Picture> Picture() const;
  bool IsIngredient() const;
  bool IsEquipment() const { return GetEquipmentType() != EquipmentType::None; }
  EquipmentType GetEquipmentType() const;
  const std::vector<std::string>& GameEventIds() const;
  // The item's interaction events, in order; an id the game's events lack is skipped.
  std::vector<std::shared_ptr<GameEvent>> GameEvents() const;
  const std::shared_ptr<ItemSettings>& Settings() const { return settings; }
  std::int32_t ShopPrice() const;
  bool IsSellable() const { return sellPriceStat != nullptr; }
  // 0 when not sellable.
  std::int32_t SellPrice() const;
  const std::vector<std::shared_ptr<Item>>& Items() const { return items; }

 protected:
  // The items made from it, found again.
  void OnBeforeLoaded() override;

 private:
  void Keep(const std::shared_ptr<Item>& item);

  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<core::PictureComponent> pictureComponent;
  std::shared_ptr<ItemSettings> settings;
  std::shared_ptr<ShopPriceStat> shopPriceStat;
  std::shared_ptr<SellPriceStat> sellPriceStat;
  std::vector<std::shared_ptr<Item>> items;
};

}  // namespace project
