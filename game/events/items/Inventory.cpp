/*
 * Keeps the held items and the equipped slots as live collections, and mirrors every change into
 * the owner's entity references, from which OnAfterLoaded rebuilds both. Item drives the changes:
 * it checks whether a step is allowed, calls in here, and creates or ends the buffs itself. Code
 * that calls the add and remove methods directly therefore skips those checks, the Owner reference
 * and the buffs.
 */
#include "game/events/items/Inventory.h"

#include "game/life/RecordedReferences.h"
#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/items/Item.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"

namespace project {

namespace {

std::shared_ptr<Item> ItemOf(const core::EntityPtr& entity) {
  return entity ? std::dynamic_pointer_cast<Item>(core::EntityBindingsUtility::MainController(*entity)) : nullptr;
}

}  // namespace

void Inventory::Initialize() {
  EntityController::Initialize();
  // An inventory on any other type of entity leaves the restriction sources as they are.
  if (!e || e->Type() != core::TypeAlias::Hero) return;
  // Both ask for the running game's hero on every call.
  RestrictionCandidates::SetSource(core::TypeAlias::Item, [] {
    std::vector<core::EntityPtr> candidates;
    const auto hero = GameManagers::Find<Hero>();
    const auto inventory = hero ? hero->GetEntity()->GetExisting<Inventory>() : nullptr;
    if (inventory)
      for (std::size_t i = 0; i < inventory->Items().Count(); ++i) candidates.push_back(inventory->Items()[i]->GetEntity());
    return candidates;
  });
  RestrictionCandidates::SetSource(core::TypeAlias::Pet, [] {
    std::vector<core::EntityPtr> candidates;
    const auto hero = GameManagers::Find<Hero>();
    if (hero && hero->Pets())
      for (const auto& pet : hero->Pets()->AlivePets()) candidates.push_back(pet->GetEntity());
    return candidates;
  });
}

void Inventory::OnAfterLoaded() {
  EntityController::OnAfterLoaded();
  for (const core::EntityId& id : RecordedReferences::Ids(*e, core::TypeAlias::Item)) {
    const auto item = ItemOf(core::EntityBindingsUtility::Entity(id));
    if (!item) continue;
    // Found, not initialized: the game's main-controller step initializes every saved item once.
    items.Add(item);
  }
  // A slot with no usable reference gets no map entry. These two aliases are the ones
  // EquipmentSlotAlias can return besides None, so a new slot has to be added in both places.
  for (const core::TypeAlias slot : {core::TypeAlias::Wand, core::TypeAlias::Phone})
    if (const auto item = ItemOf(core::EntityReferenceUtility::GetRef(*e, slot))) equippedItems[slot] = item;
}

// Records the inventory's side only; Item::AddToInventory has already refused duplicates and set
// the item's Owner reference.
void Inventory::AddItem(const std::shared_ptr<Item>& item) {
  core::EntityReferenceUtility::AddMultiRef(*e, item->GetEntity(), core::TypeAlias::Item);
  items.Add(item);
}

void Inventory::RemoveItem(const std::shared_ptr<Item>& item) {
  core::EntityReferenceUtility::RemoveMultiRef(*e, item->GetEntity(), core::TypeAlias::Item);
  items.Remove(item);
}

// Compares addresses, so two items made from the same catalog entry count as different.
bool Inventory::IsInInventory(const Item& item) const {
  for (std::size_t i = 0; i < items.Count(); ++i)
    if (items[i].get() == &item) return true;
  return false;
}

// None is never a key of the map, so a type without a slot gives null, after EquipmentSlotAlias
// has logged it.
std::shared_ptr<Item> Inventory::GetEquippedItem(EquipmentType type) const {
  const auto found = equippedItems.find(EquipmentSlotAlias(type));
  return found == equippedItems.end() ? nullptr : found->second;
}

bool Inventory::IsEquipped(const Item& item) const {
  return std::any_of(equippedItems.begin(), equippedItems.end(), [&item](const auto& slot) { return slot.second.get() == &item; });
}

void Inventory::AddEquippedItem(const std::shared_ptr<Item>& item) {
  const core::TypeAlias slot = EquipmentSlotAlias(item->GetEquipmentType());
  if (slot == core::TypeAlias::None) return;
  // The old item must still be in its slot when Unequip runs, because Unequip checks IsEquipped
  // first. It then calls RemoveUnequippedItem, which erases the map entry and makes this iterator
  // invalid, hence the separate copy of the pointer. Replacing wand A with wand B thus clears A's
  // slot and ends A's equipment buffs before B is stored.
  if (const auto found = equippedItems.find(slot); found != equippedItems.end() && found->second) {
    // Held: unequipping empties the slot.
    const auto previous = found->second;
    previous->Unequip();
  }
  equippedItems[slot] = item;
  core::EntityReferenceUtility::ReplaceRef(*e, item->GetEntity(), slot);
}

void Inventory::RemoveUnequippedItem(const Item& item) {
  for (auto slot = equippedItems.begin(); slot != equippedItems.end(); ++slot)
    if (slot->second.get() == &item) {
      // The reference goes first because its alias is read from the map entry, which the erase
      // destroys. The erase also invalidates the loop's iterator, so the method returns at once.
      core::EntityReferenceUtility::RemoveRef(*e, slot->first);
      equippedItems.erase(slot);
      return;
    }
}

}  // namespace project
