/*
 * Draws a stock at the turn's start, sells from it and clears the unsold pets at the turn's end.
 * The item stock is just the id list in the status component, while pets are kept twice, as
 * controllers in currentPets and as references under Pet on the shop's entity, and the two must
 * change together. SetEntity has to run first, because it fills the components the other methods
 * use. A purchase takes the money, hands over the goods and then removes them from the stock.
 */
#include "game/events/shops/Shop.h"

#include "game/life/RecordedReferences.h"
#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/shops/ShopSettings.h"
#include "game/events/shops/ShopStatusComponent.h"
#include "game/life/GameManagers.h"
#include "game/life/analytics/ItemBuyEvent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Log.h"

namespace project {

namespace {

constexpr std::string_view SomethingWentWrong = "Something went wrong.";

// Every entry in order when the count reaches them all; else that many drawn by weight without
// replacement.
template <class Entry>
std::vector<Entry> Drawn(const std::vector<Entry>& entries, std::int32_t min, std::int32_t max) {
  // An inverted range such as 2 to 1 draws nothing.
  if (entries.empty() || max < min) return {};
  // The + 1 lets the count reach max: with 1 and 3 it is 1, 2 or 3.
  const int count = platform::EngineRandom::Range().Range(min, max + 1);
  // Weights play no part once the count covers the list: three entries and a count of 3 return all
  // three, even one of weight 0.
  if (count >= static_cast<int>(entries.size())) return entries;
  return core::ArrayExtensions::RandomElementsByWeight(entries, [](const Entry& entry) { return entry.probabilityWeight; }, count);
}

}  // namespace

void Shop::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  settings = entity->GetShared<ShopSettings>();
  // A shop without a stock component gets an empty one here, so the other methods use status
  // without a null check, unlike the name, description and settings.
  status = entity->GetOrAdd<ShopStatusComponent>();
}

void Shop::Initialize() {
  MainController::Initialize();
  // Comes last, so that a listener such as the shops manager receives a shop whose base
  // initialization is done.
  PublishInitialized(std::dynamic_pointer_cast<Shop>(shared_from_this()));
}

void Shop::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  // The list is rebuilt from the recorded pet ids; without the clearing, pets already in it would
  // be listed twice.
  currentPets.clear();
  for (const core::EntityId& id : RecordedReferences::Ids(*e, core::TypeAlias::Pet)) {
    const core::EntityPtr petEntity = core::EntityBindingsUtility::Entity(id);
    const auto pet = petEntity ? std::dynamic_pointer_cast<Pet>(core::EntityBindingsUtility::MainController(*petEntity)) : nullptr;
    // An id whose entity is not found, or whose main controller is no pet, is left out of the
    // list.
    if (!pet) continue;
    // The game's main-controller step initializes every saved pet once.
    currentPets.push_back(pet);
  }
}

std::string Shop::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Shop::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

const std::vector<std::string>& Shop::CurrentItemIds() const { return status->itemsIdsList; }

std::vector<std::shared_ptr<ItemInfo>> Shop::CurrentItemsList() const {
  std::vector<std::shared_ptr<ItemInfo>> entries;
  const auto catalog = GameManagers::Find<ItemsManager>();
  if (!catalog) return entries;
  for (const std::string& id : status->itemsIdsList)
    if (auto entry = catalog->GetElementById(id)) entries.push_back(std::move(entry));
  return entries;
}

bool Shop::CanBeBought(const ItemInfo& itemInfo) const {
  const auto hero = GameManagers::Find<Hero>();
  return hero && hero->Money() && hero->Money()->HasMoney(itemInfo.ShopPrice());
}

bool Shop::TryBuyItemAndAddToInventory(const std::shared_ptr<ItemInfo>& itemInfo) {
  const auto hero = GameManagers::Find<Hero>();
  const auto inventory = hero ? hero->GetEntity()->GetExisting<Inventory>() : nullptr;
  // The tests run from left to right with TrySpendMoney last, so the price is taken only when the
  // item, the inventory and the money controller are all there.
  if (!itemInfo || !inventory || !hero->Money() || !hero->Money()->TrySpendMoney(itemInfo->ShopPrice())) {
    platform::Log::Error(SomethingWentWrong);
    return false;
  }
  ItemBuyEvent(itemInfo->Id()).AutoLog();
  itemInfo->CreateItem()->AddToInventory(inventory);
  RemoveFromCurrentItemsList(*itemInfo);
  return true;
}

void Shop::RemoveFromCurrentItemsList(const ItemInfo& itemInfo) {
  auto& ids = status->itemsIdsList;
  const auto found = std::find(ids.begin(), ids.end(), itemInfo.Id());
  if (found == ids.end()) return;
  // Only the first match goes: a stock of a, b, a becomes b, a, and the second one stays for sale.
  ids.erase(found);
  PublishStatus();
}

bool Shop::CanBeBought(const Pet& pet) const {
  const auto hero = GameManagers::Find<Hero>();
  return hero && hero->Money() && hero->Money()->HasMoney(pet.ShopPrice()) && hero->Pets() && hero->Pets()->CanAddPet();
}

bool Shop::TryBuyPetAndAddToHeroPets(const std::shared_ptr<Pet>& pet) {
  const auto hero = GameManagers::Find<Hero>();
  // The number of pets is asked before paying, so a refused pet costs nothing.
  if (!pet || !hero || !hero->Pets() || !hero->Pets()->CanAddPet() || !hero->Money() || !hero->Money()->TrySpendMoney(pet->ShopPrice())) {
    platform::Log::Error(SomethingWentWrong);
    return false;
  }
  hero->Pets()->TryAddPet(pet, false);
  RemoveFromCurrentPets(pet);
  return true;
}

void Shop::RemoveFromCurrentPets(const std::shared_ptr<Pet>& pet) {
  const auto found = std::find(currentPets.begin(), currentPets.end(), pet);
  if (found == currentPets.end()) return;
  currentPets.erase(found);
  // The reference has to go with the list entry, since OnBeforeLoaded fills the list from the
  // recorded ids and would put a sold pet back in the shop.
  core::EntityReferenceUtility::RemoveMultiRef(*e, pet->GetEntity(), core::TypeAlias::Pet);
  PublishStatus();
}

void Shop::OnTurnStart() {
  if (!settings) return;
  std::vector<std::string> ids;
  for (const ItemEntry& entry : Drawn(settings->availableItemEntries, settings->minNumberOfItems, settings->maxNumberOfItems))
    ids.push_back(entry.itemId);
  // The ids are replaced as a whole, while the pets below are added to currentPets, which relies
  // on OnTurnEnd having emptied it.
  status->itemsIdsList = std::move(ids);
  PublishStatus();
  for (const PetEntry& entry : Drawn(settings->availablePetEntries, settings->minNumberOfPets, settings->maxNumberOfPets)) {
    const auto pet = Pet::Generate(entry.petId);
    if (!pet) continue;
    core::EntityReferenceUtility::AddMultiRef(*e, pet->GetEntity(), core::TypeAlias::Pet);
    currentPets.push_back(pet);
  }
}

void Shop::OnTurnEnd() {
  // Walks a copy because RemoveFromCurrentPets erases from currentPets, which would invalidate the
  // iterators of a loop over it. The copy also keeps each pet alive until Destroy is called.
  for (const auto& pet : std::vector<std::shared_ptr<Pet>>(currentPets)) {
    RemoveFromCurrentPets(pet);
    pet->Destroy();
  }
}

void Shop::PublishStatus() { core::EcsReactiveExtensions::PublishChanged(status, *e); }

}  // namespace project
