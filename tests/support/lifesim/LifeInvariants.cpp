/*
 * Tests a running life against consistency rules and appends a line of text to the caller's list
 * for each breach, so one broken rule does not stop the checks after it. The three entry points
 * group the rules by when they hold: at any moment, once a year's opening events are answered, and
 * after the hero's death. The rules pass no state to each other; each reads the hero, the managers
 * or the entities of the Game dimension afresh. Where a hero, world or manager is absent, the part
 * that needs it is skipped without a finding.
 */
#include "tests/support/lifesim/LifeInvariants.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ReferencesComponent.h"
#include "framework/entities/core/DimensionNameText.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/EquipmentType.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/events/problems/Problem.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "game/life/relations/RelationsComponent.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/IMechanic.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/support/lifesim/LifeGame.h"

namespace project::lifesim {

namespace {

// The guid tells apart entities that share a blueprint; an entity without a blueprint id is named
// by its type instead.
std::string Describe(const core::Entity& entity) {
  return fmt::format("{} #{}", entity.BlueprintId().value_or(core::ToString(entity.Type())), entity.Guid());
}

// Takes null, so a finding can still be worded when the entity it is about no longer exists.
std::string Describe(const core::EntityPtr& entity) { return entity ? Describe(*entity) : std::string("nothing"); }

// The parts come out as moment, rule, detail, as in "turn 12, after BuyItem:
// QueueHoldsLiveInstances: the queue holds ...".
void Add(LifeInvariants::Findings& findings, const std::string& when, const std::string& check, const std::string& text) {
  findings.push_back(fmt::format("{}: {}: {}", when, check, text));
}

std::shared_ptr<core::Dimension> GameWorld() { return core::DimensionsUtility::GetDimension(core::DimensionName::Game); }

// Entities that end while their owners keep the reference, which then reads as nothing: ended buffs,
// problems, sold or used items, pets gone, instances of a finished event's chain.
bool MayOutliveItsEntity(core::TypeAlias context) {
  // The context is the kind under which the owner files the reference. It has to decide, because
  // an entity that is gone can no longer be asked for its type. Kinds not listed fall to the
  // default and must resolve, so a new kind of short-lived entity needs a case here.
  switch (context) {
    case core::TypeAlias::Buff:
    case core::TypeAlias::EquipmentBuff:
    case core::TypeAlias::Problem:
    case core::TypeAlias::Item:
    case core::TypeAlias::Pet:
      return true;
    default:
      return false;
  }
}

// Passes a null entity through as a null controller, so callers can cast the result and test once
// for a missing entity, a missing controller and a controller of another type.
std::shared_ptr<core::IEntityController> Controller(const core::EntityPtr& entity) {
  return entity ? core::EntityBindingsUtility::ExistingMainController(*entity) : nullptr;
}

}  // namespace

// Each rule only appends to the findings, so the order here decides nothing but the order in which
// they are listed.
void LifeInvariants::CheckAlways(LifeGame& game, const std::string& when, Findings& findings) {
  MoneyAndReservesNotNegative(game, when, findings);
  QueueHoldsLiveInstances(game, when, findings);
  NoDanglingReferences(game, when, findings);
  DerivedListsMatchTheirSources(game, when, findings);
  OnlyTheLivingHoldJobs(game, when, findings);
}

// Kept apart from CheckAlways because the age windows are compared with the hero's present age,
// and that comparison holds only after the year's opening events are answered.
void LifeInvariants::CheckYearStarted(LifeGame& game, const std::string& when, Findings& findings) {
  MechanicsActiveInsideTheirWindows(game, when, findings);
}

void LifeInvariants::CheckDeath(LifeGame& game, const std::string& when, Findings& findings) {
  StoryLogHasAYearPerTurn(game, when, findings);
}

// Zero is allowed everywhere; only amounts below it are reported. The hero's free pools are read
// first, as they need no world, then the reserve of each entity that has one.
void LifeInvariants::MoneyAndReservesNotNegative(LifeGame& game, const std::string& when, Findings& findings) {
  static const std::string check = "MoneyAndReservesNotNegative";
  if (const auto hero = game.GetHero()) {
    if (hero->Money()->MoneyLeft() < 0) Add(findings, when, check, fmt::format("the hero's money is {}", hero->Money()->MoneyLeft()));
    if (hero->ActionPoints()->Base() < 0)
      Add(findings, when, check, fmt::format("the hero's action points are {}", hero->ActionPoints()->Base()));
  }
  const auto world = GameWorld();
  if (!world) return;
  for (const core::EntityPtr& entity : world->GetAllEntities()) {
    const auto reserve = entity->GetExisting<ReservedExpanses>();
    if (!reserve) continue;
    // Money and points of a reserve share one finding, which prints both amounts even if just one
    // of them is negative.
    if (reserve->ReservedMoney() < 0 || reserve->ReservedAP() < 0)
      Add(findings, when, check, fmt::format("{} reserves {} money and {} action points", Describe(*entity), reserve->ReservedMoney(), reserve->ReservedAP()));
  }
}

void LifeInvariants::QueueHoldsLiveInstances(LifeGame& game, const std::string& when, Findings& findings) {
  static const std::string check = "QueueHoldsLiveInstances";
  const auto events = game.Events();
  if (!events) return;
  // Follows each queued id to its entity, then to its controller, then to the manager's own list.
  // A null at any step carries through the cast, so a vanished entity and one of another kind end
  // in the same finding.
  for (const core::EntityId& id : events->Queue()) {
    const core::EntityPtr entity = core::EntityBindingsUtility::Entity(id);
    const auto instance = std::dynamic_pointer_cast<GameEventInstance>(Controller(entity));
    const auto& instances = events->Instances();
    // The search compares pointers, so an instance that is equal in content but a different object
    // does not count as live.
    if (!instance || std::find(instances.begin(), instances.end(), instance) == instances.end())
      Add(findings, when, check, fmt::format("the queue holds {}, which is no live instance", id.ToString()));
  }
}

// Takes the ids held by each entity of the world in three places (single references, grouped
// references and relations) and looks each one up again; an id that yields no entity is dangling.
// Shops and the hero's vacancies hold objects instead of ids and are checked separately at the
// end.
void LifeInvariants::NoDanglingReferences(LifeGame&, const std::string& when, Findings& findings) {
  static const std::string check = "NoDanglingReferences";
  const auto world = GameWorld();
  if (!world) return;
  // An instance tells of what it was about even once its own effects ended it (a sold item, a lifted
  // curse) or its year is over; the queue itself is checked apart.
  const auto isHistory = [](const core::Entity& entity) { return entity.Type() == core::TypeAlias::GameEventInstance; };
  // Names the owner in full but the target only by its id, since there is no entity left to
  // describe.
  const auto dangling = [&](const core::Entity& owner, const std::string& kind, const core::EntityId& id) {
    Add(findings, when, check, fmt::format("{} keeps {} {}, whose entity is gone", Describe(owner), kind, id.ToString()));
  };
  for (const core::EntityPtr& entity : world->GetAllEntities()) {
    if (isHistory(*entity)) continue;
    if (const auto references = entity->Get<core::ReferencesComponent>())
      for (const core::EntityReference& reference : references->references)
        if (!MayOutliveItsEntity(reference.context) && !core::EntityBindingsUtility::Entity(reference.entityId))
          dangling(*entity, "the reference " + core::ToString(reference.context), reference.entityId);
    // The exemption is decided once per group, as the whole set is filed under one context.
    if (const auto multi = entity->Get<core::MultiReferencesComponent>())
      for (const auto& [context, set] : multi->Entries())
        if (!MayOutliveItsEntity(context))
          for (const core::EntityId& id : set->Items())
            if (!core::EntityBindingsUtility::Entity(id)) dangling(*entity, "among its " + core::ToString(context), id);
    // Relations get no exemption: the id of a dead character must still resolve, because death is
    // a status here and dead characters stay among the hero's relations.
    if (const auto relations = entity->Get<RelationsComponent>())
      for (const auto& [relationId, set] : relations->Entries())
        for (const core::EntityId& id : set->Items())
          if (!core::EntityBindingsUtility::Entity(id)) dangling(*entity, "the relation " + relationId + " to", id);
  }
  // A shop's pointer keeps the pet object alive even after its entity has left the world, so a
  // non-null pet proves nothing. The guid is looked up in the world to find out; the tests before
  // it guard the calls that follow them.
  if (const auto shops = GameManagers::Find<ShopsManager>())
    for (const auto& shop : {shops->RegularShop(), shops->MagicShop()})
      if (shop)
        for (const auto& pet : shop->CurrentPets())
          if (!pet || !pet->GetEntity() || !world->GetEntityById(pet->GetEntity()->Guid()))
            Add(findings, when, check, fmt::format("{} offers a pet that is gone", Describe(shop->GetEntity())));
  // The same test for offered vacancies. The text names no entity because the vacancy itself may
  // be null.
  if (const auto jobs = GameManagers::Find<JobsManager>())
    for (const auto& vacancy : jobs->HeroVacancies().ToVector())
      if (!vacancy || !vacancy->GetEntity() || !world->GetEntityById(vacancy->GetEntity()->Guid()))
        Add(findings, when, check, "the hero is offered a vacancy that is gone");
}

void LifeInvariants::DerivedListsMatchTheirSources(LifeGame& game, const std::string& when, Findings& findings) {
  static const std::string check = "DerivedListsMatchTheirSources";
  // Runs ahead of the hero's lists because it needs no hero; the early return below would
  // otherwise skip it.
  if (const auto problems = GameManagers::Find<ProblemsManager>())
    for (const auto& problem : problems->CurrentProblems().ToVector())
      if (!problem->IsActive()) Add(findings, when, check, fmt::format("the current problems list {}, which is not active", Describe(problem->GetEntity())));
  const auto hero = game.GetHero();
  if (!hero) return;
  if (const auto pets = hero->Pets()) {
    // Rebuilds the list of living pets from the full list, keeping its order, so that it can be
    // compared with the one the controller offers.
    std::vector<std::shared_ptr<Pet>> alive;
    for (const auto& pet : pets->Pets())
      if (pet->Status() != CharacterStatus::Dead) alive.push_back(pet);
    // Vectors compare element by element, so order counts too. With pets A (dead), B and C, the
    // list must be B, C; a list of C, B is reported although both counts in the text are 2.
    if (alive != pets->AlivePets())
      Add(findings, when, check, fmt::format("the hero has {} living pets of {}, and {} listed as living", alive.size(), pets->Pets().size(),
                                             pets->AlivePets().size()));
  }
  // The hero and the living NPCs go through the same job checks; the dead are left to
  // OnlyTheLivingHoldJobs.
  std::vector<std::shared_ptr<Character>> workers = {hero};
  for (const auto& npc : hero->Relations()->GetAliveNpcs()) workers.push_back(npc);
  for (const auto& worker : workers) {
    // Having no current job is fine. One that is set must agree with three other places: the
    // worker's own job list, the job's status and the vacancy's list of jobs.
    const core::EntityPtr jobEntity = worker->CurrentJob();
    if (!jobEntity) continue;
    const auto all = worker->AllJobs();
    // The cast gives null when the controller is missing or is no Job; the status and vacancy
    // checks are then skipped, while the membership check works on the entity alone.
    const auto job = std::dynamic_pointer_cast<Job>(Controller(jobEntity));
    if (std::find(all.begin(), all.end(), jobEntity) == all.end())
      Add(findings, when, check, fmt::format("{}'s current job {} is not among its jobs", Describe(worker->GetEntity()), Describe(jobEntity)));
    if (job && job->Status() != JobStatus::Active)
      Add(findings, when, check, fmt::format("{}'s current job {} is not active", Describe(worker->GetEntity()), Describe(jobEntity)));
    // A job without a vacancy passes, as there is no list it could be absent from.
    const auto vacancy = job ? job->GetVacancy() : nullptr;
    if (vacancy && std::find(vacancy->CurrentJobs().begin(), vacancy->CurrentJobs().end(), job) == vacancy->CurrentJobs().end())
      Add(findings, when, check, fmt::format("{}'s current job {} is not among its vacancy's", Describe(worker->GetEntity()), Describe(jobEntity)));
  }
  // Equipping does not take an item out of the inventory, so an equipped wand or phone must be
  // found in both places. An empty slot passes.
  if (const auto inventory = hero->GetEntity()->GetExisting<Inventory>())
    for (const EquipmentType type : {EquipmentType::Wand, EquipmentType::Phone})
      if (const auto item = inventory->GetEquippedItem(type); item && !inventory->IsInInventory(*item))
        Add(findings, when, check, fmt::format("the equipped {} is not in the inventory", Describe(item->GetEntity())));
}

// A character's death ends its job: the dead keep no current job and no place on a vacancy.
void LifeInvariants::OnlyTheLivingHoldJobs(LifeGame& game, const std::string& when, Findings& findings) {
  static const std::string check = "OnlyTheLivingHoldJobs";
  // Looks from the vacancy's side: a place may still point to a dead worker even when that worker
  // has already dropped the job. Places without a worker pass.
  if (const auto jobs = GameManagers::Find<JobsManager>())
    for (const auto& vacancy : jobs->AllVacancies())
      for (const auto& job : vacancy->CurrentJobs())
        if (const auto worker = job->Worker(); worker && worker->Status() == CharacterStatus::Dead)
          Add(findings, when, check, fmt::format("{} holds a place on {} though dead", Describe(worker->GetEntity()), Describe(vacancy->GetEntity())));
  const auto hero = game.GetHero();
  if (!hero) return;
  // Looks from the character's side. The full list is used, not the living NPCs, since the dead
  // are the ones sought; it is a copy, so adding the hero leaves the relations untouched.
  std::vector<std::shared_ptr<Character>> characters = hero->Relations()->GetCharacters();
  characters.push_back(hero);
  for (const auto& character : characters)
    if (character->Status() == CharacterStatus::Dead && character->CurrentJob())
      Add(findings, when, check, fmt::format("{} keeps the job {} though dead", Describe(character->GetEntity()), Describe(character->CurrentJob())));
}

// Compares the on or off state of the household mechanics and the school with the age windows of
// the current settings, in both directions. A dead hero has no windows to keep, so nothing is
// checked then.
void LifeInvariants::MechanicsActiveInsideTheirWindows(LifeGame& game, const std::string& when, Findings& findings) {
  static const std::string check = "MechanicsActiveInsideTheirWindows";
  const auto hero = game.GetHero();
  const auto settings = GameplaySettings::Current();
  if (!hero || !settings || hero->Status() == CharacterStatus::Dead) return;
  // A mechanic that does not exist passes. Otherwise a mismatch either way is a finding: inside
  // its window and not activated reads "the school is off at age 9", activated outside it reads
  // "on".
  const auto expect = [&](const std::shared_ptr<IMechanic>& mechanic, bool inside, const std::string& name) {
    if (mechanic && IMechanicExtensions::IsActivated(*mechanic) != inside)
      Add(findings, when, check, fmt::format("{} is {} at age {}", name, inside ? "off" : "on", hero->Age()));
  };
  // Sport has an age window of its own; the other slots share the household one.
  for (const core::TypeAlias slot : Hero::HouseholdSlots)
    expect(std::dynamic_pointer_cast<IMechanic>(hero->Household(slot)),
           slot == core::TypeAlias::Sport ? settings->IsSportAge() : settings->IsHouseholdAge(), "the household " + core::ToString(slot));
  expect(GameManagers::Find<IMechanic>(core::TypeAlias::School), settings->IsSchoolAge(), "the school");
}

// Checks the finished story in two ways: the number of year headers must fit the turn count, and a
// header must carry the hero's final age.
void LifeInvariants::StoryLogHasAYearPerTurn(LifeGame& game, const std::string& when, Findings& findings) {
  static const std::string check = "StoryLogHasAYearPerTurn";
  const auto events = game.Events();
  const auto turns = game.Turns();
  const auto hero = game.GetHero();
  if (!events || !turns || !hero) return;
  const std::string log = events->GetStoryLog();
  int headers = 0;
  // Counts opening bold tags, stepping over the 3 characters of each match. This holds only while
  // the log uses bold for nothing but year headers.
  for (std::size_t at = log.find("<b>"); at != std::string::npos; at = log.find("<b>", at + 3)) ++headers;
  // Turns count from 0 and turn 0 has its header too, so a life that stands at turn 80 needs 81
  // headers.
  if (headers != turns->CurrentTurn() + 1)
    Add(findings, when, check, fmt::format("{} years in the story of a life of {} turns", headers, turns->CurrentTurn()));
  // The colon and space in front keep an age from matching the tail of a longer one: ": 5</b>" is
  // not found in ": 15</b>".
  if (log.rfind(": " + std::to_string(hero->Age()) + "</b>") == std::string::npos)
    Add(findings, when, check, fmt::format("the story does not reach the hero's age {}", hero->Age()));
}

}  // namespace project::lifesim
