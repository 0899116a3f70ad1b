#pragma once

#include <memory>
#include <vector>

#include "framework/entities/controllers/EntityController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace project {

class Pet;
class PetsNumberStat;

// The pets the hero owns (dead ones too) and the living ones among them, at most as many living as the
// base of the hero's PetsNumberStat. Ownership is saved as the hero's multi references under Pet and
// each pet's Owner reference.
class PetsController final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::PetsController;
  PetsController() = default;
  explicit PetsController(core::BlankTag) {}
  // The pets' status streams call back into the controller: they end with it.
  ~PetsController() override { subscriptions.Dispose(); }

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // The pets-number stat, added when absent.
  void SetEntity(const core::EntityPtr& entity) override;
  // The saved pets are taken back without a new upkeep and whatever the number allowed now.
  void OnAfterLoaded() override;
  void Disable() override;

  const std::vector<std::shared_ptr<Pet>>& Pets() const { return pets; }
  const std::vector<std::shared_ptr<Pet>>& AlivePets() const { return alivePets; }
  // After every addition and removal.
  platform::Observable<platform::Unit> PetsStatusChanged() const { return petsStatusChanged.AsObservable(); }

  bool CanAddPet() const;
  // Refused (false) at the allowed number of living pets, unless loading. A new pet is recorded, gets
  // its owner and holds its first upkeep aside; then it is listed and followed as it lives and dies.
  bool TryAddPet(const std::shared_ptr<Pet>& pet, bool onLoad);
  // The hero is paid the pet's sell price and the pet leaves; only for a living pet of the hero.
  void Sell(const std::shared_ptr<Pet>& pet);
  // Unlisted and unrecorded; its entity, owner reference and reserve stay.
  void RemovePet(const std::shared_ptr<Pet>& pet);

 private:
  void OnPetStatus(const std::shared_ptr<Pet>& pet);

  std::shared_ptr<PetsNumberStat> petsNumberStat;
  std::vector<std::shared_ptr<Pet>> pets;
  std::vector<std::shared_ptr<Pet>> alivePets;
  platform::Subject<platform::Unit> petsStatusChanged;
  platform::CompositeDisposable subscriptions;
};

}  // namespace project
