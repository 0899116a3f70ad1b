/*
 * Represents a catalog entry: it answers for the name, picture, prices and settings of its items,
 * creates those items and keeps a list of the living ones. SetEntity caches the components that
 * the getters read, so it has to run before them. Each item is recorded twice, as a multi
 * reference of the entry and in the in-memory list; OnBeforeLoaded rebuilds the list from the
 * references, and Keep removes an item from both when its entity is about to be destroyed.
 */
#include "game/events/items/ItemInfo.h"

#include "game/life/RecordedReferences.h"
#include <algorithm>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemSettings.h"
#include "game/life/GameManagers.h"
#include "game/life/economy/SellPriceStat.h"
#include "game/life/economy/ShopPriceStat.h"

namespace project {

void ItemInfo::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // An entity without a blueprint gets an empty id.
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  pictureComponent = entity->GetShared<core::PictureComponent>();
  settings = entity->GetShared<ItemSettings>();
  // Added when missing, because ShopPrice reads it without a null check. The sell price stat is
  // only looked up, and an entry without one sells for 0.
  shopPriceStat = entity->GetOrAdd<ShopPriceStat>();
  sellPriceStat = entity->Get<SellPriceStat>();
}

void ItemInfo::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<ItemInfo>(shared_from_this()));
}

std::shared_ptr<Item> ItemInfo::CreateItem() {
  // The new item is placed in the same dimension as its entry.
  const auto item = core::ECF::CreateWithNewEntity<Item>(core::TypeAlias::Item, core::DimensionsUtility::GetDimension(*e));
  const core::EntityPtr itemEntity = item->GetEntity();
  // The item carries the entry's id as its blueprint id.
  itemEntity->GetOrAdd<core::BlueprintComponent>(id);
  item->SetItemInfo(std::dynamic_pointer_cast<ItemInfo>(shared_from_this()));
  core::EntityReferenceUtility::AddMultiRef(*e, itemEntity, core::TypeAlias::Item);
  Keep(item);
  // Comes last because Initialize announces the item: by then its ItemInfo reference is set and
  // the entry lists it, so whoever reacts can already read its name or settings.
  item->Initialize();
  return item;
}

void ItemInfo::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  // Emptied first, so that items already kept are not listed a second time.
  items.clear();
  for (const core::EntityId& itemId : RecordedReferences::Ids(*e, core::TypeAlias::Item)) {
    const core::EntityPtr itemEntity = core::EntityBindingsUtility::Entity(itemId);
    const auto item = itemEntity ? std::dynamic_pointer_cast<Item>(core::EntityBindingsUtility::MainController(*itemEntity)) : nullptr;
    // The reference is already recorded, so only the list entry and the subscription are needed.
    if (item) Keep(item);
  }
}

// Shared by creating and loading, so both kinds of item are dropped in the same way when
// destroyed.
void ItemInfo::Keep(const std::shared_ptr<Item>& item) {
  items.push_back(item);
  // Captured weakly, since strong pointers in the handler would let the subscription itself keep
  // the entry and the item alive.
  const std::weak_ptr<IEntityController> weakSelf = weak_from_this();
  const std::weak_ptr<Item> weakItem = item;
  const auto subscription = core::EcsReactiveExtensions::OnPreDestroy(*item->GetEntity()).Subscribe([weakSelf, weakItem](const auto&) {
    const auto self = std::dynamic_pointer_cast<ItemInfo>(weakSelf.lock());
    const auto gone = weakItem.lock();
    if (!self || !gone) return;
    core::EntityReferenceUtility::RemoveMultiRef(*self->e, gone->GetEntity(), core::TypeAlias::Item);
    // std::remove moves the other items forward and returns the new end; erase then cuts off the
    // rest. Erasing drops the list's hold on the item, while the locked pointer keeps it valid
    // until the handler returns.
    self->items.erase(std::remove(self->items.begin(), self->items.end(), gone), self->items.end());
  });
  // Attached to the entry's entity, not the item's, because it is the entry's list that the
  // handler maintains.
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

std::string ItemInfo::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string ItemInfo::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

std::shared_ptr<const platform::Picture> ItemInfo::Picture() const { return pictureComponent ? pictureComponent->picture : nullptr; }

bool ItemInfo::IsIngredient() const { return settings && settings->isIngredient; }

EquipmentType ItemInfo::GetEquipmentType() const { return settings ? settings->equipmentType : EquipmentType::None; }

const std::vector<std::string>& ItemInfo::GameEventIds() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<std::string> none;
  return settings ? settings->gameEventIds : none;
}

std::vector<std::shared_ptr<GameEvent>> ItemInfo::GameEvents() const {
  std::vector<std::shared_ptr<GameEvent>> events;
  const auto manager = GameManagers::Find<GameEventsManager>();
  if (!manager) return events;
  // Ids the manager does not know are left out, so the result can be shorter than GameEventIds;
  // the order stays the same.
  for (const std::string& eventId : GameEventIds())
    if (auto event = manager->GetElementById(eventId)) events.push_back(std::move(event));
  return events;
}

std::int32_t ItemInfo::ShopPrice() const { return shopPriceStat->Current(); }

std::int32_t ItemInfo::SellPrice() const { return sellPriceStat ? sellPriceStat->Current() : 0; }

}  // namespace project
