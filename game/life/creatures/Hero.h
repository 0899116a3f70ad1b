#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/life/creatures/Character.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace project {

class HeroActionPointsController;
class HouseholdIdsComponent;
class IAppliedBuffs;
class KarmaStat;
class PetsController;
class MagicWorldDiscoveredComponent;
class RelationsController;
class SexComponent;

// The player's character, one per game.
class Hero final : public Character {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Hero;
  Hero() = default;
  explicit Hero(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The hero's references to its four households, in the order of their yearly duties.
  static constexpr std::array<core::TypeAlias, 4> HouseholdSlots = {core::TypeAlias::Diet, core::TypeAlias::Clothes,
                                                                    core::TypeAlias::Housewares, core::TypeAlias::Sport};

  // The character's components, then karma and the sex record (added when absent).
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the hero announces itself.
  void Initialize() override;

  // Records the partner; then, unless the partner is the hero's consort of an adulterable kind, marks
  // as cheated on everyone the hero holds in such a relation; then announces the record's change.
  // A partner without a character controller logs "Something went wrong" and announces nothing.
  void HaveSexWith(core::Entity& partner);
  bool HasSexWith(const core::Entity& partner) const;
  bool IsAdultered(const core::Entity& entity) const;
  std::vector<core::EntityPtr> SexPartners() const;

  // The creature's death, then "Game over." in the log, then the game's end on screen: the loading
  // and in-game screens go, and the short bar, the notification stack and the results show.
  void Die() override;
  // The creature's year, the applied buffs' ticks, then the buffs of the age the hero has reached
  // (invoked by the hero on the hero), then the current job's year start.
  void OnTurnStart() override;
  // Action points back to the allowance, the applied buffs' end of year, the current job's year, then
  // the year of each household, then the creature's year.
  void OnTurnEnd() override;

  // The main controller of the household the hero holds under the slot (Diet, Clothes, Housewares,
  // Sport), resolved now (made and linked when a loaded one has none yet); nothing without the reference.
  core::MainControllerPtr Household(core::TypeAlias slot) const;

  // Once per change of the hero's money (with notifyCurrent, once more on subscribing) and of its
  // action points.
  platform::Observable<platform::Unit> OnMoneyOrAPChanged(bool notifyCurrent) const;

  bool IsMagicWorldDiscovered() const;
  // A discovery is reported to analytics; either way the flag takes the value and its change is
  // announced.
  void DiscoverMagicWorld(bool isDiscover);

  // From prime initialization on.
  const std::shared_ptr<HeroActionPointsController>& ActionPoints() const { return actionPoints; }
  // From prime initialization on; nothing while the buffs are not in the game.
  const std::shared_ptr<IAppliedBuffs>& AppliedBuffs() const { return appliedBuffs; }
  const std::shared_ptr<RelationsController>& Relations() const { return relations; }
  const std::shared_ptr<PetsController>& Pets() const { return petsController; }

  const std::shared_ptr<KarmaStat>& GetKarmaStat() const { return karmaStat; }

 protected:
  // A hero saved dead dies again once the session is in the game (at once when it already is), so the
  // game ends again; its health was dead already, so the death is not reported twice.
  void OnBeforeLoaded() override;
  // The character's steps, then the relations and the action points are got or made.
  void PrimeInitialization() override;
  // A new hero makes its households from the blueprints its HouseholdIdsComponent names, each owned
  // by the hero and held under its slot, and initializes them.
  void OnAfterCreated() override;

 private:
  static void ShowResults();

  std::shared_ptr<KarmaStat> karmaStat;
  std::shared_ptr<HouseholdIdsComponent> householdIdsComponent;
  std::shared_ptr<SexComponent> sexComponent;
  std::shared_ptr<MagicWorldDiscoveredComponent> magicWorldDiscoveredComponent;
  std::shared_ptr<RelationsController> relations;
  std::shared_ptr<HeroActionPointsController> actionPoints;
  std::shared_ptr<IAppliedBuffs> appliedBuffs;
  std::shared_ptr<PetsController> petsController;
};

}  // namespace project
