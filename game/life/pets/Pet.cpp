/*
 * Carries a pet from generation through its yearly upkeep to its death. SetEntity binds the
 * components, and PrimeInitialization and OnOwner bind the reserve. From then on each turn end
 * spends what was held aside and tries to hold the next upkeep. The upkeep status links one turn
 * end to the next: a failed hold only marks the pet, and the following OnTurnEnd acts on the mark.
 */
#include "game/life/pets/Pet.h"

#include "framework/entities/core/Entity.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/economy/SellPriceStat.h"
#include "game/life/economy/ShopPriceStat.h"
#include "game/life/pets/BreedComponent.h"
#include "game/life/pets/PetSettings.h"
#include "game/life/pets/PetStatusComponent.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "platform/core/Log.h"

namespace project {

std::shared_ptr<Pet> Pet::Generate(const std::string& petId) {
  const auto creatures = GameManagers::Find<CreaturesManager>();
  const auto creature = creatures ? creatures->GenerateCreature(petId, nullptr) : nullptr;
  const auto pet = std::dynamic_pointer_cast<Pet>(creature);
  if (!pet) {
    platform::Log::Error(petId + " is not a pet.");
    // A creature of the wrong kind already exists at this point, so it is disabled and its entity
    // removed; when none was made, the log entry is all that happens.
    if (creature) {
      creature->Disable();
      creature->DestroyEntity();
    }
    return nullptr;
  }
  return pet;
}

void Pet::SetEntity(const core::EntityPtr& entity) {
  Creature::SetEntity(entity);
  // Settings and breed may be absent, and their readers allow for it: no settings means an upkeep
  // of 0, no breed an empty text. The status and the price stats are added when missing, so the
  // methods below use them without a test and need this to have run.
  settings = entity->GetShared<PetSettings>();
  petStatusComponent = entity->GetOrAdd<PetStatusComponent>();
  breedComponent = entity->GetShared<BreedComponent>();
  shopPriceStat = entity->GetOrAdd<ShopPriceStat>();
  sellPriceStat = entity->GetOrAdd<SellPriceStat>();
}

void Pet::PrimeInitialization() {
  Creature::PrimeInitialization();
  friendshipAndRomance = e->GetOrCreate<FriendshipAndRomance>();
  reservedExpanses = e->GetOrCreate<ReservedExpanses>();
}

std::string Pet::Breed() const { return breedComponent ? breedComponent->name.Localize() : std::string(); }

PetUpkeepStatus Pet::UpkeepStatus() const { return petStatusComponent->upkeepStatus; }

std::int32_t Pet::UpkeepCost() const { return settings ? settings->moneyCost : 0; }

std::int32_t Pet::ShopPrice() const { return shopPriceStat->Current(); }

std::int32_t Pet::SellPrice() const { return sellPriceStat->Current(); }

// AP and money must both fit. TryReserveResources asks this before holding either, so it does not
// hold one while the other is short.
bool Pet::CanReserveResources() const {
  const std::int32_t ap = settings ? settings->aPCost : 0;
  return reservedExpanses && reservedExpanses->CanReserveAP(ap) && reservedExpanses->CanReserveMoney(UpkeepCost());
}

bool Pet::TryReserveResources() {
  if (!CanReserveResources()) {
    petStatusComponent->upkeepStatus = PetUpkeepStatus::GoingToDie;
    return false;
  }
  reservedExpanses->ReserveAP(settings ? settings->aPCost : 0);
  reservedExpanses->ReserveMoney(UpkeepCost());
  petStatusComponent->upkeepStatus = PetUpkeepStatus::OnUpkeep;
  return true;
}

void Pet::OnOwner() {
  // Must come before the hold: with no reserve bound, CanReserveResources is false and the pet
  // would be marked GoingToDie.
  reservedExpanses = e->GetOrCreate<ReservedExpanses>();
  TryReserveResources();
}

void Pet::Destroy() {
  Disable();
  DestroyEntity();
}

core::MainControllerPtr Pet::PetGameEvent() const {
  const auto catalog = GameEventsQueueLookup::Find();
  return catalog ? catalog->GetGameEvent(petStatusComponent->petGameEventId) : nullptr;
}

bool Pet::CanLaunchPetEvent() const { return petStatusComponent->CanLaunchEvent(); }

void Pet::LaunchPetEvent() {
  if (!CanLaunchPetEvent()) {
    platform::Log::Error("Something went wrong.");
    return;
  }
  // Counted before it is queued, so CanLaunchPetEvent already takes this event into account when
  // the queue receives it.
  ++petStatusComponent->currentNumberOfPetEvents;
  const auto queue = GameEventsQueueLookup::Find();
  if (!queue) {
    platform::Log::Error(ToString() + " has no game-event manager to launch " + petStatusComponent->petGameEventId);
    return;
  }
  queue->EnqueueEventFor(petStatusComponent->petGameEventId, e, {});
}

void Pet::Die() {
  Creature::Die();
  if (!reservedExpanses) return;
  reservedExpanses->ReserveAP(0);
  reservedExpanses->ReserveMoney(0);
}

void Pet::OnTurnEnd() {
  // Tested first, so a pet marked a turn ago skips the spending, the new hold and the creature's
  // own step.
  if (petStatusComponent->upkeepStatus == PetUpkeepStatus::GoingToDie) {
    Kill();
    return;
  }
  petStatusComponent->currentNumberOfPetEvents = 0;
  // Spending has to precede the new hold, or the upkeep just set aside would be spent at once.
  // With a moneyCost of 20, the 20 held earlier are spent and another 20 are then held. If that
  // hold fails, the pet still takes the creature's step now and dies at the next turn end.
  if (reservedExpanses) reservedExpanses->SpendAllReserves();
  TryReserveResources();
  Creature::OnTurnEnd();
}

}  // namespace project
