#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "game/events/items/EquipmentType.h"
#include "platform/engine/assets/Picture.h"

namespace project {

class Buff;
class GameEvent;
class Inventory;
class ItemInfo;

// One thing the hero owns (or is about to), made from a catalog entry whose id it carries. While in an
// inventory its passive buffs sit on the owner, while equipped its equipment buffs too. Everything is
// references of its entity: ItemInfo, Owner (while held), Buff and EquipmentBuff multi references.
class Item final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Item;
  Item() = default;
  explicit Item(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // The standard initialization, then the item announces itself.
  void Initialize() override;

  void SetItemInfo(const std::shared_ptr<ItemInfo>& entry);
  bool CanBeAddedToInventory(const Inventory& inventory) const;
  void AddToInventory(const std::shared_ptr<Inventory>& inventory);
  void RemoveFromInventory();
  void Equip();
  void Unequip();
  // The owner is paid the entry's sell price (0 when not sellable), then the item is destroyed.
  void SellItem();
  // Unequipped and out of its inventory (its buffs end), then disabled and its entity removed.
  void Destroy();
  // A buff on the owner caused by the item, remembered under Buff (passive) or EquipmentBuff.
  void CreateBuff(const std::string& buffId, core::TypeAlias alias);

  std::string Id() const;
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  std::shared_ptr<const platform::Picture> Picture() const;
  bool IsIngredient() const;
  bool IsEquipment() const;
  EquipmentType GetEquipmentType() const;
  const std::vector<std::string>& GameEventIds() const;
  // Those of its entry: what the player can do with the item, each launched with the item as target.
  std::vector<std::shared_ptr<GameEvent>> GameEvents() const;
  bool IsInInventory() const;
  bool IsEquipped() const;
  bool CanBeEquipped() const { return IsEquipment() && !IsEquipped(); }
  // Through the ItemInfo reference.
  std::shared_ptr<ItemInfo> GetItemInfo() const;
  // The inventory of the Owner reference's entity; nothing while held by nobody.
  std::shared_ptr<Inventory> GetInventory() const;
  // The buffs still applied, in the order they were made.
  std::vector<std::shared_ptr<Buff>> PassiveBuffs() const { return BuffsUnder(core::TypeAlias::Buff); }
  std::vector<std::shared_ptr<Buff>> EquipmentBuffs() const { return BuffsUnder(core::TypeAlias::EquipmentBuff); }

 private:
  std::vector<std::shared_ptr<Buff>> BuffsUnder(core::TypeAlias alias) const;
  // Each buff leaves the item's list first, then ends if it still is applied.
  void EndBuffs(core::TypeAlias alias);
};

}  // namespace project
