#pragma once

#include <memory>
#include <string>

#include "game/life/creatures/Creature.h"
#include "game/life/pets/PetUpkeepStatus.h"

namespace project {

class BreedComponent;
class FriendshipAndRomance;
class PetSettings;
class PetStatusComponent;
class ReservedExpanses;
class SellPriceStat;
class ShopPriceStat;

// A creature the hero owns, or one a shop offers. An owned pet holds its yearly upkeep aside in its
// own reserve; one whose upkeep cannot be held aside dies at the next end of year, and a dead pet's
// reserve goes back to the hero.
class Pet final : public Creature {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Pet;
  Pet() = default;
  explicit Pet(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // A pet generated from the blueprint by the creatures manager; nothing (logged) when the blueprint
  // makes no pet, whatever it made removed again.
  static std::shared_ptr<Pet> Generate(const std::string& petId);

  // The creature's components, then the pet's own and its two price stats (added when absent).
  void SetEntity(const core::EntityPtr& entity) override;

  std::string Breed() const;
  PetUpkeepStatus UpkeepStatus() const;
  std::int32_t UpkeepCost() const;
  std::int32_t ShopPrice() const;
  std::int32_t SellPrice() const;

  // Whether the hero's free pool covers the year's upkeep.
  bool CanReserveResources() const;
  // Holds the upkeep aside (OnUpkeep), or marks the pet GoingToDie.
  bool TryReserveResources();
  // The pet has joined the hero: its reserve is bound and the first year's upkeep held aside.
  void OnOwner();
  // Disables the pet and removes its entity.
  void Destroy();

  // The pet's own game event, found in the game-event catalog; nothing for an id it does not hold.
  core::MainControllerPtr PetGameEvent() const;
  // Whether this year's pet events are not used up.
  bool CanLaunchPetEvent() const;
  // Counts one more event this year and queues the pet's event about it (no invoker, no references);
  // beyond the yearly maximum it logs "Something went wrong." and does nothing.
  void LaunchPetEvent();

  // The creature's step (marked dead), then whatever upkeep was held aside goes back to the hero.
  void Die() override;
  // An unpaid pet dies without aging; a paid one pays the year, holds the next aside and ages.
  void OnTurnEnd() override;

  const std::shared_ptr<ReservedExpanses>& GetReservedExpanses() const { return reservedExpanses; }
  const std::shared_ptr<PetStatusComponent>& GetPetStatusComponent() const { return petStatusComponent; }

 protected:
  // Friendship and the reserve are got or made.
  void PrimeInitialization() override;

 private:
  std::shared_ptr<PetSettings> settings;
  std::shared_ptr<PetStatusComponent> petStatusComponent;
  std::shared_ptr<BreedComponent> breedComponent;
  std::shared_ptr<ShopPriceStat> shopPriceStat;
  std::shared_ptr<SellPriceStat> sellPriceStat;
  std::shared_ptr<FriendshipAndRomance> friendshipAndRomance;
  std::shared_ptr<ReservedExpanses> reservedExpanses;
};

}  // namespace project
