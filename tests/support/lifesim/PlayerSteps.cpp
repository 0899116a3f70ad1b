/*
 * Plays the hero's year by calling the game's objects directly, with seeded draws in place of a
 * person's clicks. An optional step finds its objects, gathers what is possible now, draws from
 * Choices and acts, answering false when there is nothing to do or the game refuses.
 * AnswerCurrentEvent and EndTurn stand apart from that list, since a year cannot close while
 * events are awaited. Nothing here is remembered between steps except the shared stream of draws,
 * so adding, removing or reordering a draw can change the later choices of the same seed.
 */
#include "tests/support/lifesim/PlayerSteps.h"

#include <memory>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/households/Household.h"
#include "game/events/households/HouseholdVariant.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/jobs/Vacancy.h"
#include "game/events/jobs/RetireType.h"
#include "game/events/school/Courses.h"
#include "game/events/school/School.h"
#include "game/events/school/Study.h"
#include "game/events/validation/OutcomeValue.h"
#include "game/events/shops/Shop.h"
#include "game/events/shops/ShopsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/pets/Pet.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/support/lifesim/LifeGame.h"

namespace project::lifesim {

namespace {

// An empty list gives null without using up a draw. Callers take that null as nothing to do, so
// they need not test the list first.
template <class T>
std::shared_ptr<T> PickFrom(const std::vector<std::shared_ptr<T>>& list, Choices& choices) {
  return list.empty() ? nullptr : list[static_cast<std::size_t>(choices.Pick(static_cast<int>(list.size())))];
}

// The event enqueued as a panel's button does it, when it can be taken now.
bool Launch(const std::shared_ptr<GameEvent>& event, const core::EntityPtr& target, const std::vector<core::RefInfo>& refs = {}) {
  // A null event is refused here, so callers can pass the result of PickFrom or EventById straight
  // in. The target may be null, as it is for a course.
  if (!event || !event->IsAcceptable(target.get(), false)) return false;
  return event->CreateAndEnqueueInstance(target, nullptr, false, refs) != nullptr;
}

std::shared_ptr<GameEvent> EventById(LifeGame& game, const std::string& id) {
  const auto events = game.Events();
  // An empty id gives null without a lookup, the same answer as when there is no events manager.
  return events && !id.empty() ? events->GetElementById(id) : nullptr;
}

std::shared_ptr<Inventory> HeroInventory(const Hero& hero) { return hero.GetEntity()->GetExisting<Inventory>(); }

// The households screen: another variant the hero can take, for an active household.
bool ChooseHouseholdVariant(LifeGame& game, Choices& choices) {
  const auto hero = game.GetHero();
  // The slot is drawn before the hero and household are checked, so this step uses a draw even
  // when it then does nothing.
  const auto slot = Hero::HouseholdSlots[static_cast<std::size_t>(choices.Pick(static_cast<int>(Hero::HouseholdSlots.size())))];
  const auto household = hero ? std::dynamic_pointer_cast<Household>(hero->Household(slot)) : nullptr;
  if (!household || !household->IsActivated()) return false;
  std::vector<const HouseholdVariant*> open;
  // Variants are told apart by address, not by content, and the list keeps those addresses for the
  // choice below.
  for (const HouseholdVariant& variant : household->Variants())
    if (&variant != household->CurrentVariant() && household->CanChooseVariant(variant)) open.push_back(&variant);
  if (open.empty()) return false;
  return household->ChooseVariant(*open[static_cast<std::size_t>(choices.Pick(static_cast<int>(open.size())))]);
}

std::shared_ptr<School> ActiveSchool() {
  const auto school = GameManagers::Find<School>();
  // An inactive school counts as no school, so both school steps need only a null test.
  return school && school->IsActivated() ? school : nullptr;
}

// The school panel's action-point buttons: a point more set aside for the studies, or one less.
bool ReserveSchoolPoint(LifeGame&, Choices& choices) {
  const auto school = ActiveSchool();
  if (!school) return false;
  // The draw fixes the direction before the school is asked: 0.5 is below 0.8 and tries to add,
  // 0.9 tries to remove. A refused direction ends the step and does not fall back on the other.
  if (choices.Chance(0.8f)) {
    if (!school->CanAdd1AP()) return false;
    school->Add1AP();
    return true;
  }
  if (!school->CanRemove1AP()) return false;
  school->Remove1AP();
  return true;
}

// The school panel's study buttons: a point onto a study of the year, or off it.
bool SpreadSchoolPoint(LifeGame&, Choices& choices) {
  const auto school = ActiveSchool();
  // The study is drawn first and the direction second; without a school or a study the step ends
  // before the second draw.
  const auto study = school ? PickFrom(school->AvailableStudies(), choices) : nullptr;
  if (!study) return false;
  if (choices.Chance(0.8f)) {
    if (!study->CanAdd1SchoolPoint()) return false;
    study->Add1SchoolPoint();
    return true;
  }
  if (!study->CanRemove1SchoolPoint()) return false;
  study->Remove1SchoolPoint();
  return true;
}

// The job details panel's apply button, for a vacancy of this year's offer the hero can take.
bool TakeInterview(LifeGame&, Choices& choices) {
  const auto jobs = GameManagers::Find<JobsManager>();
  const auto hero = GameManagers::Find<Hero>();
  // A hero without a job skips the draw and looks at once. An employed one goes on only when the
  // draw falls below 0.2, about one try in five.
  if (!jobs || !hero || (hero->CurrentJob() && !choices.Chance(0.2f))) return false;
  std::vector<std::shared_ptr<Vacancy>> open;
  for (const auto& vacancy : jobs->HeroVacancies().ToVector())
    if (vacancy->CanGetJob(*hero)) open.push_back(vacancy);
  const auto vacancy = PickFrom(open, choices);
  if (!vacancy) return false;
  // The step only launches the interview event; it does not hand over the job itself.
  vacancy->LaunchInterviewEvent();
  return true;
}

// The possessions screen: an owned piece of equipment put on.
bool EquipItem(LifeGame& game, Choices& choices) {
  const auto hero = game.GetHero();
  const auto inventory = hero ? HeroInventory(*hero) : nullptr;
  std::vector<std::shared_ptr<Item>> equipment;
  if (inventory)
    for (const auto& item : inventory->Items().ToVector())
      if (item->CanBeEquipped()) equipment.push_back(item);
  const auto item = PickFrom(equipment, choices);
  if (!item) return false;
  item->Equip();
  return true;
}

// The finance screen's current-job window.
bool RetireFromTheJob(LifeGame& game, Choices& choices) {
  const auto hero = game.GetHero();
  const core::EntityPtr jobEntity = hero ? hero->CurrentJob() : nullptr;
  // CurrentJob gives an entity, so its main controller has to be cast to Job before it can retire
  // the hero. The job is tested ahead of the chance below, so a jobless hero uses no draw.
  const auto job = jobEntity ? std::dynamic_pointer_cast<Job>(core::EntityBindingsUtility::ExistingMainController(*jobEntity)) : nullptr;
  if (!job || !choices.Chance(0.2f)) return false;
  job->Retire(RetireType::Manual);
  return true;
}

// The interactions panel of a character, an owned item or the courses.
bool StartInteraction(LifeGame& game, Choices& choices) {
  const auto hero = game.GetHero();
  const auto events = game.Events();
  if (!hero || !events) return false;
  // One kind is drawn: 0 a character, 1 an owned item, 2 (through default) a course. A dead end
  // there answers false without trying the other two.
  switch (choices.Pick(3)) {
    case 0: {
      const auto npc = PickFrom(hero->Relations()->GetAliveNpcs(), choices);
      if (!npc) return false;
      return Launch(PickFrom(events->GetAcceptableEvents(npc->GetEntity(), true), choices), npc->GetEntity());
    }
    case 1: {
      const auto inventory = HeroInventory(*hero);
      const auto item = inventory ? PickFrom(inventory->Items().ToVector(), choices) : nullptr;
      // The item's events are not tested before the draw, so Launch may still refuse the one
      // picked.
      return item && Launch(PickFrom(item->GameEvents(), choices), item->GetEntity());
    }
    default: {
      const auto courses = GameManagers::Find<Courses>();
      if (!courses || courses->CoursesGameEventsIds().empty()) return false;
      const auto& ids = courses->CoursesGameEventsIds();
      // The emptiness test above is needed because Pick answers 0 for an empty choice, and ids[0]
      // would then read past the end.
      return Launch(EventById(game, ids[static_cast<std::size_t>(choices.Pick(static_cast<int>(ids.size())))]), nullptr);
    }
  }
}

std::shared_ptr<Shop> PickShop(Choices& choices) {
  const auto shops = GameManagers::Find<ShopsManager>();
  if (!shops) return nullptr;
  return choices.Pick(2) == 0 ? shops->RegularShop() : shops->MagicShop();
}

bool BuyItem(LifeGame&, Choices& choices) {
  const auto shop = PickShop(choices);
  const auto info = shop ? PickFrom(shop->CurrentItemsList(), choices) : nullptr;
  // The order matters: a null info is never dereferenced, and the purchase is tried only once
  // CanBeBought agrees. The purchase's own result is the step's answer.
  return info && shop->CanBeBought(*info) && shop->TryBuyItemAndAddToInventory(info);
}

bool BuyPet(LifeGame&, Choices& choices) {
  const auto shop = PickShop(choices);
  const auto pet = shop ? PickFrom(shop->CurrentPets(), choices) : nullptr;
  return pet && shop->CanBeBought(*pet) && shop->TryBuyPetAndAddToHeroPets(pet);
}

// The item details panel's sell button.
bool SellItem(LifeGame& game, Choices& choices) {
  const auto hero = game.GetHero();
  const auto inventory = hero ? HeroInventory(*hero) : nullptr;
  const auto items = GameManagers::Find<ItemsManager>();
  const auto item = inventory ? PickFrom(inventory->Items().ToVector(), choices) : nullptr;
  // The sale runs as an event aimed at the item's entity; the inventory is not changed here.
  return item && items && Launch(items->SellEvent(), item->GetEntity());
}

// The buff details panel's remove-curse button.
bool RemoveCurse(LifeGame& game, Choices& choices) {
  const auto hero = game.GetHero();
  const auto buffs = hero ? std::dynamic_pointer_cast<AppliedBuffsController>(hero->AppliedBuffs()) : nullptr;
  if (!buffs) return false;
  std::vector<std::shared_ptr<Buff>> curses;
  // Curses without a removal event are left out, so the draw is not spent on one that has nothing
  // to launch.
  for (const auto& buff : buffs->Buffs())
    if (buff->IsCurse() && !buff->CurseRemoveGameEventId().empty()) curses.push_back(buff);
  const auto curse = PickFrom(curses, choices);
  if (!curse) return false;
  // The curse's entity goes in twice, as the event's target and as its Buff reference.
  return Launch(EventById(game, curse->CurseRemoveGameEventId()), curse->GetEntity(), {core::RefInfo{curse->GetEntity(), core::TypeAlias::Buff}});
}

// How much the strategy likes an outcome, from the stat changes of the events it leads to.
float Liking(const Outcome& outcome, GameEventsManager& events, PlayerStrategy strategy) {
  // Both lookups tolerate an unknown id, answering null settings here and no story below.
  const OutcomeValue::EventLookup settings = [&events](const std::string& id) -> const GameEventSettings* {
    const auto event = events.GetElementById(id);
    return event ? &event->Settings() : nullptr;
  };
  const OutcomeValue::StoryLookup story = [&events](const std::string& id) {
    const auto event = events.GetElementById(id);
    return event && event->HasStory();
  };
  const OutcomeValue value = OutcomeValue::Of(outcome, settings, story);
  const float health = value.Change(core::TypeAlias::Hero, core::TypeAlias::HealthStat);
  // One signed number serves both sides: light +3 and darkness +1 give 2, which Light scores as 2
  // and Darkness as -2.
  const float light = value.Change(core::TypeAlias::LightAndDarkness, core::TypeAlias::LightStat) -
                      value.Change(core::TypeAlias::LightAndDarkness, core::TypeAlias::DarknessStat);
  switch (strategy) {
    case PlayerStrategy::Careful: return health;
    case PlayerStrategy::Reckless: return -health;
    case PlayerStrategy::Light: return light;
    case PlayerStrategy::Darkness: return -light;
    // Random and First would end here, but Choose settles both without calling this function.
    default: return 0;
  }
}

const Outcome* Choose(const std::vector<const Outcome*>& acceptable, GameEventsManager& events, Choices& choices, PlayerStrategy strategy) {
  if (acceptable.empty()) return nullptr;
  if (strategy == PlayerStrategy::First) return acceptable.front();
  std::vector<const Outcome*> best;
  float bestLiking = 0;
  for (const Outcome* outcome : acceptable) {
    // Random scores every outcome 0, so all of them tie and the final draw covers the whole list.
    const float liking = strategy == PlayerStrategy::Random ? 0 : Liking(*outcome, events, strategy);
    // Likings within 0.0001 count as equal, so float rounding does not settle a tie. For 0, 5, 5
    // and 3, the 0 starts the list, the first 5 replaces it, the second joins and the 3 is
    // dropped, leaving two to draw from. The empty test lets the first outcome in even when its
    // liking is negative.
    if (best.empty() || liking > bestLiking + 1e-4f) {
      best = {outcome};
      bestLiking = liking;
    } else if (liking > bestLiking - 1e-4f) {
      best.push_back(outcome);
    }
  }
  return best[static_cast<std::size_t>(choices.Pick(static_cast<int>(best.size())))];
}

}  // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. The trailing true sets movesReservesOnly; entries without it default to false, so a new
// step that only shifts reserves has to set it.
const std::vector<PlayerStep>& PlayerSteps::All() {
  static const std::vector<PlayerStep> steps = {
      {"ChooseHouseholdVariant", &ChooseHouseholdVariant, true},
      {"ReserveSchoolPoint", &ReserveSchoolPoint, true},
      {"SpreadSchoolPoint", &SpreadSchoolPoint},
      {"TakeInterview", &TakeInterview},
      {"RetireFromTheJob", &RetireFromTheJob},
      {"StartInteraction", &StartInteraction},
      {"BuyItem", &BuyItem},
      {"BuyPet", &BuyPet},
      {"EquipItem", &EquipItem},
      {"SellItem", &SellItem},
      {"RemoveCurse", &RemoveCurse},
  };
  return steps;
}

bool PlayerSteps::AnswerCurrentEvent(LifeGame& game, Choices& choices, PlayerStrategy strategy) {
  const auto events = game.Events();
  const auto current = events ? events->CurrentInstance() : nullptr;
  if (!current) return false;
  std::vector<const Outcome*> acceptable;
  // The list holds addresses of the event's own outcomes, not copies. An instance without a game
  // event leaves it empty, just as an event with no acceptable outcome does.
  if (const auto event = current->GetGameEvent())
    for (const Outcome& outcome : event->Settings().outcomes)
      if (outcome.IsAcceptable(current->Target().get(), false)) acceptable.push_back(&outcome);
  // Choose gives null for an empty list. The answer is true even then, since it reports that there
  // was an event to finish.
  current->FinishAndLaunchOutcome(Choose(acceptable, *events, choices, strategy));
  return true;
}

bool PlayerSteps::EndTurn(LifeGame& game, Choices&) {
  const auto turns = game.Turns();
  // The year is not ended while the turn still awaits events, so those have to be dealt with
  // first.
  if (!turns || turns->IsAwaitingEventsToEndTurn()) return false;
  turns->EndTurn();
  return true;
}

}  // namespace project::lifesim
