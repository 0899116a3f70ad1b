/*
 * Keeps the hero's pets in two lists, one of all owned pets and one of the living. TryAddPet is
 * the one way in, for new and loaded pets alike, and RemovePet the one way out, also for a sale.
 * In between, each pet's status stream leads to OnPetStatus, which moves the pet in or out of the
 * living list. SetEntity must run before CanAddPet, which reads the stat fetched there.
 */
#include "game/life/pets/PetsController.h"

#include "game/life/RecordedReferences.h"
#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsNumberStat.h"
#include "platform/core/Log.h"

namespace project {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
void Erase(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

void PetsController::SetEntity(const core::EntityPtr& entity) {
  EntityController::SetEntity(entity);
  petsNumberStat = entity->GetOrAddCreated<PetsNumberStat>();
}

void PetsController::OnAfterLoaded() {
  EntityController::OnAfterLoaded();
  const std::vector<core::EntityId> ids = RecordedReferences::Ids(*e, core::TypeAlias::Pet);
  for (const core::EntityId& id : ids) {
    const core::EntityPtr petEntity = core::EntityBindingsUtility::Entity(id);
    // An id without an entity, or whose main controller is not a Pet, gives null and is skipped;
    // the other pets still load.
    const auto pet = petEntity ? std::dynamic_pointer_cast<Pet>(core::EntityBindingsUtility::MainController(*petEntity)) : nullptr;
    if (!pet) continue;
    // Found, not initialized: the game's main-controller step initializes every saved pet once.
    TryAddPet(pet, true);
  }
}

void PetsController::Disable() {
  // The lists stay as they are, but from here on a pet's death or revival no longer reaches them.
  subscriptions.Clear();
  EntityController::Disable();
}

// Dead pets take no place: with a base of 2, one living and three dead pets give 1 < 2, so another
// fits. The size is cast to a signed type so that the comparison is not made unsigned.
bool PetsController::CanAddPet() const { return static_cast<std::int64_t>(alivePets.size()) < petsNumberStat->Base(); }

bool PetsController::TryAddPet(const std::shared_ptr<Pet>& pet, bool onLoad) {
  if (!pet || Contains(pets, pet)) return false;
  // A loaded pet was owned when saved: a number lowered since must not take it away.
  if (!onLoad && !CanAddPet()) return false;
  // A loaded pet skips this block because its references come from the save and its first upkeep
  // was dealt with when it was bought or given.
  if (!onLoad) {
    core::EntityReferenceUtility::AddMultiRef(*e, pet->GetEntity(), core::TypeAlias::Pet);
    core::EntityReferenceUtility::ReplaceRef(*pet->GetEntity(), e, core::TypeAlias::Owner);
    pet->OnOwner();
  }
  // Listed before subscribing: OnPetStatus ignores pets that are not in this list, so a status
  // delivered during the subscription would otherwise be lost.
  pets.push_back(pet);
  // Held weakly so that the subscription does not keep a removed pet alive.
  const std::weak_ptr<Pet> weakPet = pet;
  subscriptions.Add(core::EcsReactiveExtensions::OnChanged<CharacterStatusComponent>(*pet->GetEntity(), true)
                        .Subscribe([this, weakPet](const core::Changed<CharacterStatusComponent>&) {
                          if (const auto followed = weakPet.lock()) OnPetStatus(followed);
                        }));
  petsStatusChanged.OnNext(platform::Unit{});
  return true;
}

void PetsController::OnPetStatus(const std::shared_ptr<Pet>& pet) {
  // Removing a pet does not end its subscription, so a late status change of a former pet must
  // stop here and not put it back among the living.
  if (!Contains(pets, pet)) return;
  if (pet->Status() == CharacterStatus::Alive) {
    if (!Contains(alivePets, pet)) alivePets.push_back(pet);
  } else {
    Erase(alivePets, pet);
  }
}

void PetsController::Sell(const std::shared_ptr<Pet>& pet) {
  // This also refuses a second sale of the same pet, as RemovePet has taken it off the living list
  // by then, so it is paid for once.
  if (!Contains(alivePets, pet)) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  if (const auto hero = std::dynamic_pointer_cast<Hero>(core::EntityBindingsUtility::ExistingMainController(*e)))
    if (hero->Money()) hero->Money()->AddMoney(pet->SellPrice());
  RemovePet(pet);
}

void PetsController::RemovePet(const std::shared_ptr<Pet>& pet) {
  if (!pet) return;
  core::EntityReferenceUtility::RemoveMultiRef(*e, pet->GetEntity(), core::TypeAlias::Pet);
  Erase(alivePets, pet);
  Erase(pets, pet);
  // Sent last, so that listeners reading Pets or AlivePets find the pet already gone.
  petsStatusChanged.OnNext(platform::Unit{});
}

}  // namespace project
