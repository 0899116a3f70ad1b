/*
 * Fixes the order of the yearly duties and wires each one to a function that finds its performers.
 * The constructor stores only these functions, so nothing is looked up until Performers or
 * Mechanic is called and objects created later are still found. Anything missing on the way gives
 * an empty list or null, which the turn loop passes over. Managers that belong to other layers are
 * reached by their type alias and used through ITurnBased or IMechanic alone.
 */
#include "game/life/turns/TurnDuties.h"

#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/turns/IMechanic.h"
#include "game/life/world/LightAndDarkness.h"

namespace project {

namespace {

// Makes a finder for a manager whose class is known here; it answers a list of one, or an empty
// list while the manager does not exist.
template <class T>
TurnDuties::Finder Manager() {
  return [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    if (auto manager = GameManagers::Find<T>()) performers.push_back(std::move(manager));
    return performers;
  };
}

// What a manager of a layer above the turns, known by its alias, references under the other alias
// (the shops manager's two shops).
TurnDuties::Finder ReferencedByManager(core::TypeAlias managerAlias, core::TypeAlias reference) {
  // The aliases are captured by value because the finder runs long after this function has
  // returned.
  return [managerAlias, reference] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
    // No game dimension means no game is loaded, so the duty has nobody to call.
    if (!game) return performers;
    for (const core::EntityPtr& entity : game->GetEntitiesByType(managerAlias)) {
      const core::EntityPtr referenced = core::EntityReferenceUtility::GetRef(*entity, reference);
      if (!referenced) continue;
      // Only a controller that already exists is asked for. One that is not turn-based casts to
      // null, and the search goes on with the next manager.
      if (auto performer = std::dynamic_pointer_cast<ITurnBased>(core::EntityBindingsUtility::ExistingMainController(*referenced))) {
        performers.push_back(std::move(performer));
        // The first match ends the search, so a duty wired this way has at most one performer.
        break;
      }
    }
    return performers;
  };
}

}  // namespace

// HeroStatus and ManageMechanics get no finder here: TurnsManager carries them out itself, and
// Performers answers an empty list for them.
TurnDuties::TurnDuties() {
  finders[TurnDuty::LightAndDarkness] = Manager<LightAndDarkness>();
  finders[TurnDuty::ProblemsManager] = [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    if (auto problems = GameManagers::Find<ITurnBased>(core::TypeAlias::ProblemsManager)) performers.push_back(std::move(problems));
    return performers;
  };
  // The school lives with the game effects it runs; it is known here by its entity's alias.
  finders[TurnDuty::School] = [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    if (auto school = GameManagers::Find<ITurnBased>(core::TypeAlias::School)) performers.push_back(std::move(school));
    return performers;
  };
  finders[TurnDuty::Hero] = Manager<Hero>();
  // The hero's living characters, in the relations' order.
  finders[TurnDuty::Npcs] = [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    const auto hero = GameManagers::Find<Hero>();
    // A hero may exist without a relations controller, so both are tested before the characters
    // are listed.
    if (hero && hero->Relations())
      for (const auto& npc : hero->Relations()->GetAliveNpcs()) performers.push_back(npc);
    return performers;
  };
  // Takes the living pets the same way, from the hero's pets controller.
  finders[TurnDuty::Pets] = [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    const auto hero = GameManagers::Find<Hero>();
    if (hero && hero->Pets())
      for (const auto& pet : hero->Pets()->AlivePets()) performers.push_back(pet);
    return performers;
  };
  // Both shops hang on one manager and differ only in the reference that is followed.
  finders[TurnDuty::RegularShop] = ReferencedByManager(core::TypeAlias::ShopsManager, core::TypeAlias::RegularShop);
  finders[TurnDuty::MagicShop] = ReferencedByManager(core::TypeAlias::ShopsManager, core::TypeAlias::MagicShop);
  // The jobs manager belongs to a higher layer: it is found by its alias.
  finders[TurnDuty::JobsManager] = [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    if (auto manager = GameManagers::Find<ITurnBased>(core::TypeAlias::JobsManager)) performers.push_back(std::move(manager));
    return performers;
  };
  // The event manager is reached through its lookup, which holds it weakly, so after it is gone
  // the duty finds nobody.
  finders[TurnDuty::GameEventsManager] = [] {
    std::vector<std::shared_ptr<ITurnBased>> performers;
    if (auto queue = GameEventsQueueLookup::Find()) performers.push_back(std::move(queue));
    return performers;
  };
  // The hero's households under their references, and the school.
  const std::vector<std::pair<AgeMechanic, core::TypeAlias>> households = {{AgeMechanic::Diet, core::TypeAlias::Diet},
                                                                           {AgeMechanic::Clothes, core::TypeAlias::Clothes},
                                                                           {AgeMechanic::Housewares, core::TypeAlias::Housewares},
                                                                           {AgeMechanic::Sport, core::TypeAlias::Sport}};
  // The alias is copied into each closure by an init capture: a structured binding cannot be
  // captured by name in C++17, and the loop variable is gone when the finder runs.
  for (const auto& [mechanic, slot] : households)
    mechanicFinders[mechanic] = [slot = slot]() -> std::shared_ptr<IMechanic> {
      const auto hero = GameManagers::Find<Hero>();
      // Null when there is no hero, no such household, or one that is not a mechanic.
      return hero ? std::dynamic_pointer_cast<IMechanic>(hero->Household(slot)) : nullptr;
    };
  // The same school entity serves here as a mechanic and above as a turn-based performer.
  mechanicFinders[AgeMechanic::School] = [] { return GameManagers::Find<IMechanic>(core::TypeAlias::School); };
}

// GameEventsManager comes last, so the other duties have already run when it takes its turn. The
// list is built once and shared by reference.
const std::vector<TurnDuty>& TurnDuties::EndOfTurnOrder() {
  static const std::vector<TurnDuty> order = {
      TurnDuty::LightAndDarkness, TurnDuty::ProblemsManager, TurnDuty::School,      TurnDuty::Hero,
      TurnDuty::Npcs,             TurnDuty::Pets,            TurnDuty::RegularShop, TurnDuty::MagicShop,
      TurnDuty::JobsManager,      TurnDuty::GameEventsManager,
  };
  return order;
}

// This is not the end order repeated. ManageMechanics stands before Hero and School, so the
// mechanics are switched for the new year before those two start it, and School moves from before
// Hero to after Pets.
const std::vector<TurnDuty>& TurnDuties::StartOfTurnOrder() {
  static const std::vector<TurnDuty> order = {
      TurnDuty::HeroStatus, TurnDuty::LightAndDarkness, TurnDuty::ProblemsManager, TurnDuty::ManageMechanics,
      TurnDuty::Hero,       TurnDuty::Npcs,             TurnDuty::Pets,            TurnDuty::School,
      TurnDuty::RegularShop, TurnDuty::MagicShop,       TurnDuty::JobsManager,     TurnDuty::GameEventsManager,
  };
  return order;
}

std::vector<std::shared_ptr<ITurnBased>> TurnDuties::Performers(TurnDuty duty) const {
  const auto found = finders.find(duty);
  // An empty std::function throws when called, so a finder set to nothing is treated like a
  // missing one.
  return found == finders.end() || !found->second ? std::vector<std::shared_ptr<ITurnBased>>{} : found->second();
}

std::shared_ptr<IMechanic> TurnDuties::Mechanic(AgeMechanic mechanic) const {
  const auto found = mechanicFinders.find(mechanic);
  return found == mechanicFinders.end() || !found->second ? nullptr : found->second();
}

// Replaces the whole finder, so the former performers are no longer called for this duty.
void TurnDuties::SetFinder(TurnDuty duty, Finder finder) { finders[duty] = std::move(finder); }

void TurnDuties::SetMechanicFinder(AgeMechanic mechanic, MechanicFinder finder) { mechanicFinders[mechanic] = std::move(finder); }

}  // namespace project
