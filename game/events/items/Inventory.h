#pragma once

#include <map>
#include <memory>

#include "framework/entities/controllers/EntityController.h"
#include "game/events/items/EquipmentType.h"
#include "platform/reactive/ReactiveCollection.h"

namespace project {

class Item;

// The items the hero holds, in the order they came, and the item in each equipment slot. Saved only
// as references: the owner's Item multi references and its Wand and Phone references.
class Inventory final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Inventory;
  Inventory() = default;
  explicit Inventory(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // On the hero, becomes the restrictions' source of items (and of pets, whose controller sits below
  // the restrictions).
  void Initialize() override;
  // The held items and the two slots from the references; ids whose entity is gone are skipped.
  void OnAfterLoaded() override;

  const platform::ReactiveCollection<std::shared_ptr<Item>>& Items() const { return items; }
  void AddItem(const std::shared_ptr<Item>& item);
  void RemoveItem(const std::shared_ptr<Item>& item);
  bool IsInInventory(const Item& item) const;
  std::shared_ptr<Item> GetEquippedItem(EquipmentType type) const;
  bool IsEquipped(const Item& item) const;
  // The slot's present item is unequipped first.
  void AddEquippedItem(const std::shared_ptr<Item>& item);
  void RemoveUnequippedItem(const Item& item);

 private:
  platform::ReactiveCollection<std::shared_ptr<Item>> items;
  std::map<core::TypeAlias, std::shared_ptr<Item>> equippedItems;
};

}  // namespace project
