/*
 * Carries an item through its life: joining an inventory, being equipped and unequipped, being
 * sold and destroyed. The item keeps no fields of its own here; its catalog entry, its inventory
 * and its buffs are looked up through entity references on each call. Passive buffs follow
 * membership in the inventory and equipment buffs follow the slot, each kind under its own alias
 * so that one can end without the other. Steps that are not allowed are logged and change nothing.
 * The Owner reference has to be set before buffs are made and kept until unequipping is done.
 */
#include "game/events/items/Item.h"

#include "game/life/RecordedReferences.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/buffs/Buff.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemSettings.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/MoneyController.h"
#include "platform/core/Log.h"

namespace project {

namespace {

constexpr std::string_view SomethingWentWrong = "Something went wrong.";

// Gives GameEventIds something lasting to refer to when there is no entry, since it returns a
// reference.
const std::vector<std::string>& NoIds() {
  static const std::vector<std::string> none;
  return none;
}

}  // namespace

void Item::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Item>(shared_from_this()));
}

// A null entry leaves the present reference in place rather than clearing it.
void Item::SetItemInfo(const std::shared_ptr<ItemInfo>& entry) {
  if (entry) core::EntityReferenceUtility::ReplaceRef(*e, entry->GetEntity(), core::TypeAlias::ItemInfo);
}

std::shared_ptr<ItemInfo> Item::GetItemInfo() const {
  const core::EntityPtr entry = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::ItemInfo);
  return entry ? std::dynamic_pointer_cast<ItemInfo>(core::EntityBindingsUtility::MainController(*entry)) : nullptr;
}

std::shared_ptr<Inventory> Item::GetInventory() const {
  const core::EntityPtr owner = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Owner);
  return owner ? owner->GetExisting<Inventory>() : nullptr;
}

// Looks only at the target's own list; whether another inventory holds the item is not considered.
bool Item::CanBeAddedToInventory(const Inventory& target) const { return !target.IsInInventory(*this); }

void Item::AddToInventory(const std::shared_ptr<Inventory>& target) {
  if (!target || !CanBeAddedToInventory(*target)) {
    platform::Log::Error(SomethingWentWrong);
    return;
  }
  // Must come before the buffs: CreateBuff takes its target from the Owner reference and returns
  // silently when there is none.
  core::EntityReferenceUtility::ReplaceRef(*e, target->GetEntity(), core::TypeAlias::Owner);
  target->AddItem(std::dynamic_pointer_cast<Item>(shared_from_this()));
  const auto entry = GetItemInfo();
  const auto settings = entry ? entry->Settings() : nullptr;
  if (settings && settings->hasPassiveBuffs)
    for (const std::string& buffId : settings->passiveBuffIds) CreateBuff(buffId, core::TypeAlias::Buff);
}

void Item::RemoveFromInventory() {
  const auto held = GetInventory();
  if (!held || !held->IsInInventory(*this)) {
    platform::Log::Error(SomethingWentWrong);
    return;
  }
  // The inventory was fetched above because GetInventory finds nothing once this reference is
  // gone.
  core::EntityReferenceUtility::RemoveRef(*e, core::TypeAlias::Owner);
  held->RemoveItem(std::dynamic_pointer_cast<Item>(shared_from_this()));
  EndBuffs(core::TypeAlias::Buff);
}

void Item::Equip() {
  const auto held = GetInventory();
  if (!CanBeEquipped() || !held || !held->IsInInventory(*this)) {
    platform::Log::Error("Attempt to equip " + ToString() + " while CanBeEquipped == false");
    return;
  }
  // Whatever was in the slot is unequipped inside this call, so its equipment buffs end before the
  // new item's are created.
  held->AddEquippedItem(std::dynamic_pointer_cast<Item>(shared_from_this()));
  const auto entry = GetItemInfo();
  if (const auto settings = entry ? entry->Settings() : nullptr)
    for (const std::string& buffId : settings->equipmentBuffIds) CreateBuff(buffId, core::TypeAlias::EquipmentBuff);
}

void Item::Unequip() {
  const auto held = GetInventory();
  if (!held || !held->IsEquipped(*this)) {
    platform::Log::Error("Attempt to unequipped " + ToString() + " while IsEquipped == false");
    return;
  }
  // Only the slot is emptied; the item stays in the inventory, and its passive buffs go on.
  held->RemoveUnequippedItem(*this);
  EndBuffs(core::TypeAlias::EquipmentBuff);
}

void Item::SellItem() {
  const auto held = GetInventory();
  if (!held || !held->IsInInventory(*this)) {
    platform::Log::Error(SomethingWentWrong);
    return;
  }
  const auto entry = GetItemInfo();
  const auto hero = GameManagers::Find<Hero>();
  // The money goes to the hero found through GameManagers, not through the item's Owner reference.
  // The price is read while the item still exists.
  if (hero && hero->Money()) hero->Money()->AddMoney(entry ? entry->SellPrice() : 0);
  Destroy();
}

void Item::Destroy() {
  // Held for the steps below: leaving the lists may drop the last other holder.
  const auto self = std::dynamic_pointer_cast<Item>(shared_from_this());
  if (const auto held = GetInventory()) {
    // Unequipping comes first because it reaches the inventory through the Owner reference.
    // RemoveFromInventory drops that reference, after which Unequip would only log an error and
    // leave the slot filled.
    if (held->IsEquipped(*this)) Unequip();
    if (held->IsInInventory(*this)) RemoveFromInventory();
  }
  Disable();
  DestroyEntity();
}

void Item::CreateBuff(const std::string& buffId, core::TypeAlias alias) {
  // Only these two aliases are accepted, since they are the ones under which EndBuffs is later
  // asked to find the buffs again.
  if (alias != core::TypeAlias::Buff && alias != core::TypeAlias::EquipmentBuff) {
    platform::Log::Error(SomethingWentWrong);
    return;
  }
  const core::EntityPtr owner = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Owner);
  if (!owner) return;
  const auto buff = Buff::TryCreateAndActivateBuff(buffId, e, owner);
  // A buff that was not created leaves no reference behind.
  if (!buff) return;
  core::EntityReferenceUtility::AddMultiRef(*e, buff->GetEntity(), alias);
}

// Resolves the recorded ids one by one and passes over those whose entity is gone, whose main
// controller is not a Buff, or whose buff no longer applies.
std::vector<std::shared_ptr<Buff>> Item::BuffsUnder(core::TypeAlias alias) const {
  std::vector<std::shared_ptr<Buff>> buffs;
  for (const core::EntityId& buffId : RecordedReferences::Ids(*e, alias)) {
    const core::EntityPtr buffEntity = core::EntityBindingsUtility::Entity(buffId);
    const auto buff = buffEntity ? std::dynamic_pointer_cast<Buff>(core::EntityBindingsUtility::MainController(*buffEntity)) : nullptr;
    if (buff && buff->IsApplied()) buffs.push_back(buff);
  }
  return buffs;
}

void Item::EndBuffs(core::TypeAlias alias) {
  // The buffs are gathered before the references are removed, because those references are the
  // only record of them here. The local list also holds the buffs while they are deactivated, and
  // by then the item no longer lists any of them.
  const auto buffs = BuffsUnder(alias);
  core::EntityReferenceUtility::RemoveAllMultiRefs(*e, alias);
  for (const auto& buff : buffs) buff->Deactivate();
}

// This and the catalog getters below read the entry anew on each call, and without one they answer
// with an empty string, null, false, None or an empty list.
std::string Item::Id() const {
  const auto entry = GetItemInfo();
  return entry ? entry->Id() : std::string();
}

std::string Item::Name() const {
  const auto entry = GetItemInfo();
  return entry ? entry->Name() : std::string();
}

std::string Item::Description(const core::Tokens& tokens) const {
  const auto entry = GetItemInfo();
  return entry ? entry->Description(tokens) : std::string();
}

std::shared_ptr<const platform::Picture> Item::Picture() const {
  const auto entry = GetItemInfo();
  return entry ? entry->Picture() : nullptr;
}

bool Item::IsIngredient() const {
  const auto entry = GetItemInfo();
  return entry && entry->IsIngredient();
}

bool Item::IsEquipment() const {
  const auto entry = GetItemInfo();
  return entry && entry->IsEquipment();
}

EquipmentType Item::GetEquipmentType() const {
  const auto entry = GetItemInfo();
  return entry ? entry->GetEquipmentType() : EquipmentType::None;
}

const std::vector<std::string>& Item::GameEventIds() const {
  const auto entry = GetItemInfo();
  return entry ? entry->GameEventIds() : NoIds();
}

std::vector<std::shared_ptr<GameEvent>> Item::GameEvents() const {
  const auto entry = GetItemInfo();
  return entry ? entry->GameEvents() : std::vector<std::shared_ptr<GameEvent>>();
}

// Needs both sides to agree: an Owner reference leading to an inventory, and that inventory
// listing this very item.
bool Item::IsInInventory() const {
  const auto held = GetInventory();
  return held && held->IsInInventory(*this);
}

bool Item::IsEquipped() const {
  const auto held = GetInventory();
  return held && held->IsEquipped(*this);
}

}  // namespace project
