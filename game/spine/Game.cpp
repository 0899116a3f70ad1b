/*
 * Keeps one registry of the running game's controllers for the whole program and answers lookups
 * from it. Initialize clears the registry, makes a hub and a listener set, installs the lookup
 * sources and subscribes once per controller type. From then on an announcement on the hub goes
 * through its listener to the matching setter, and the controller's pre-destroy message goes
 * through the same setter to empty the member. The getters and the installed sources read the
 * registry at the moment of the call, so they follow these changes. Controllers can register only
 * after Initialize, because the hub they announce on does not exist earlier.
 */
#include "game/spine/Game.h"

#include <functional>
#include <string>
#include <typeinfo>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "framework/ui/effects/EffectsManager.h"
#include "game/events/analytics/HeroAnalyticsSources.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/jobs/JobsManager.h"
#include "game/events/shops/ShopsManager.h"
#include "game/events/school/Courses.h"
#include "game/events/school/School.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/relations/RelationsManager.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/RaceManager.h"
#include "game/life/skills/SkillsManager.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/life/social/SexOrientationsManager.h"
#include "game/life/traits/BodyTypeManager.h"
#include "game/life/traits/HobbiesManager.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/world/LightAndDarkness.h"
#include "game/spine/saves/SessionPlayTime.h"
#include "platform/core/Log.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/MessageBroker.h"

namespace project {

namespace {

// The game state, hub and listeners are strong pointers; the controllers are weak, so registering
// one never extends its life. Disable empties everything by assigning a fresh Registry, so a field
// added here is cleared without more code. A new controller still needs its listener in
// Initialize, its getter and setter and, if it is to be found by alias, a case in
// RegisteredByAlias.
struct Registry {
  std::shared_ptr<core::GameState> gameState;
  // Also the mark that the lookup sources are installed: Disable withdraws them only when this is
  // set.
  std::shared_ptr<platform::MessageBroker> hub;
  // Owns both the announcement subscriptions and the pre-destroy ones added later, so one Dispose
  // ends them together.
  std::shared_ptr<platform::CompositeDisposable> listeners;
  std::weak_ptr<core::SessionController> sessionController;
  std::weak_ptr<core::TimeSystem> timeSystem;
  // Taken straight from Instance() in Initialize and not announced on the hub, so it has no setter
  // and no alias case.
  platform::ObjectHandle<core::EffectsManager> effectsManager;
  std::weak_ptr<project::Hero> hero;
  std::weak_ptr<project::RaceManager> raceManager;
  std::weak_ptr<project::AvatarsManager> avatarsManager;
  std::weak_ptr<project::HobbiesManager> hobbiesManager;
  std::weak_ptr<project::BodyTypeManager> bodyTypeManager;
  std::weak_ptr<project::SexOrientationsManager> sexOrientationsManager;
  std::weak_ptr<project::LightAndDarkness> lightAndDarkness;
  std::weak_ptr<project::GameEventsManager> gameEventsManager;
  std::weak_ptr<project::TurnsManager> turnsManager;
  std::weak_ptr<project::SkillsManager> skillsManager;
  std::weak_ptr<project::CreaturesManager> creaturesManager;
  std::weak_ptr<project::RelationsManager> relationsManager;
  std::weak_ptr<project::JobsManager> jobsManager;
  std::weak_ptr<project::ItemsManager> itemsManager;
  std::weak_ptr<project::ShopsManager> shopsManager;
  std::weak_ptr<project::School> school;
  std::weak_ptr<project::Courses> courses;
  std::weak_ptr<project::ProblemsManager> problemsManager;
};

// Built on first use. Disable assigns over the same object, so a reference taken before it stays
// valid and then shows the emptied fields.
Registry& State() {
  static Registry registry;
  return registry;
}

// Lets the error text below name a missing controller as "null" instead of calling through a null
// pointer.
std::string Describe(const core::IEntityController* controller) { return controller ? controller->ToString() : "null"; }

// Works as a toggle, which is why one setter serves both registration and removal. Starting empty:
// A makes the member A; A again empties it. With A held, B or null is logged as an error and A
// stays. Announcing the same live controller twice therefore unregisters it.
template <class T>
void SetController(std::weak_ptr<T>& member, const std::shared_ptr<T>& value) {
  // A destroyed controller locks to null here, so its member counts as empty and a successor can
  // register even if no pre-destroy message came.
  const std::shared_ptr<T> current = member.lock();
  // Two nulls are equal as well, so a null value on an empty or expired member ends here without
  // an error.
  if (current == value) {
    member.reset();
    return;
  }
  // The value differs from the live holder at this point; replacing it silently would leave two
  // controllers of one type both believing they are registered.
  if (current) {
    platform::Log::Error(typeid(T).name() + std::string(" controller: ") + Describe(current.get()) + " value: " + Describe(value.get()));
    return;
  }
  member = value;
}

// Each announcement registers the controller; its pre-destroy message unregisters it through the same setter.
template <class T>
void ListenControllerInitialization(void (*setter)(const std::shared_ptr<T>&)) {
  // The hub and the listener set must already be in the registry: both are used at once, and the
  // set is dereferenced without a check.
  Registry& registry = State();
  // The set owns the subscriptions and they own their lambdas, so a strong pointer captured here
  // would form a cycle that keeps the set alive.
  const std::weak_ptr<platform::CompositeDisposable> listeners = registry.listeners;
  registry.listeners->Add(core::EcsReactiveExtensions::OnInitialized<T>(registry.hub).Subscribe([setter, listeners](const std::shared_ptr<T>& controller) {
    setter(controller);
    const auto held = listeners.lock();
    // A null announcement has no message source to subscribe to, and a set that is gone has
    // nowhere to keep the subscription.
    if (!controller || !held) return;
    // Weak again, so that waiting for the controller's end does not itself prevent that end.
    const std::weak_ptr<T> weak = controller;
    // Entities are found by dimension name and guid, so an entity of an earlier game state can reach the
    // message hub of this one's entity with the same guid: only this controller's own message counts.
    held->Add(core::EcsReactiveExtensions::OnPreDestroy(*controller).Subscribe([setter, weak](const core::MainControllerPtr& destroyable) {
      // If the controller has already expired there is nothing to remove, since the registry's own
      // weak pointer to it has expired too.
      const auto registered = weak.lock();
      // The cast gives null for a message from another type, and the comparison rejects another
      // object of the same type. Without it a foreign message would call the toggle for a
      // controller that is still in use.
      if (registered && std::dynamic_pointer_cast<T>(destroyable) == registered) setter(registered);
    }));
  }));
}

// Turns the typed weak member into the common controller pointer, null when the controller is
// absent or destroyed.
template <class T>
core::MainControllerPtr Held(const std::weak_ptr<T>& member) {
  return member.lock();
}

// The registered member of the alias, for the aliases the registry holds.
std::optional<core::MainControllerPtr> RegisteredByAlias(core::TypeAlias alias) {
  using core::TypeAlias;
  // The result has three states: a controller, an engaged optional holding null when the alias
  // belongs here but nothing is registered, and nullopt when the alias is not one of these. With
  // no hero, TypeAlias::Hero gives the second, so callers must test the optional and the pointer
  // separately.
  const Registry& registry = State();
  switch (alias) {
    case TypeAlias::SessionController: return Held(registry.sessionController);
    case TypeAlias::TimeSystem: return Held(registry.timeSystem);
    case TypeAlias::Hero: return Held(registry.hero);
    case TypeAlias::RaceManager: return Held(registry.raceManager);
    case TypeAlias::AvatarsManager: return Held(registry.avatarsManager);
    case TypeAlias::CreaturesManager: return Held(registry.creaturesManager);
    case TypeAlias::RelationsManager: return Held(registry.relationsManager);
    case TypeAlias::HobbiesManager: return Held(registry.hobbiesManager);
    case TypeAlias::BodyTypeManager: return Held(registry.bodyTypeManager);
    case TypeAlias::SexOrientationsManager: return Held(registry.sexOrientationsManager);
    case TypeAlias::LightAndDarkness: return Held(registry.lightAndDarkness);
    case TypeAlias::GameEventsManager: return Held(registry.gameEventsManager);
    case TypeAlias::TurnsManager: return Held(registry.turnsManager);
    case TypeAlias::SkillsManager: return Held(registry.skillsManager);
    case TypeAlias::JobsManager: return Held(registry.jobsManager);
    case TypeAlias::ItemsManager: return Held(registry.itemsManager);
    case TypeAlias::ShopsManager: return Held(registry.shopsManager);
    case TypeAlias::School: return Held(registry.school);
    case TypeAlias::Courses: return Held(registry.courses);
    case TypeAlias::ProblemsManager: return Held(registry.problemsManager);
    // An alias left out of the switch lands here silently and reads as unknown to the registry,
    // even if a member for it exists.
    default: return std::nullopt;
  }
}

// The lambdas capture nothing and go through State() on each call. They can thus be installed
// before any game state or controller exists, and a later SetGameState needs no reinstall.
void InstallWorlds() {
  // Answers null until a game state is set; GameTemp below does the same with the state's other
  // dimension.
  core::DimensionsUtility::SetSource(core::DimensionName::Game,
                                     [] { return State().gameState ? State().gameState->General() : nullptr; });
  core::DimensionsUtility::SetSource(core::DimensionName::GameTemp,
                                     [] { return State().gameState ? State().gameState->Temp() : nullptr; });
  // Both dimensions share the one hub, so a single subscription per controller type hears
  // announcements from either.
  for (const core::DimensionName name : {core::DimensionName::Game, core::DimensionName::GameTemp})
    core::DimensionsUtility::SetBrokerSource(name, [] { return State().hub; });
  core::TimeSystemLookup::SetSource([] { return State().timeSystem.lock(); });
  // Without a live session controller the play time is a default TimeSpan, so callers need no null
  // check.
  SessionPlayTime::SetSource([] {
    const auto session = State().sessionController.lock();
    return session ? session->TotalTimePlayed() : core::TimeSpan();
  });
  // The game's gameplay settings and a dead hero's end are read off the running session.
  core::RunningSession::SetControllerSource([] { return State().sessionController.lock(); });
  // The reports read the game's hero once it exists: its status, age group and gender.
  HeroAnalyticsSources::Install();
  // Only the function's address is handed over; each lookup runs the switch against the registry's
  // current members.
  GameManagers::SetRegistry(&RegisteredByAlias);
}

// Mirrors InstallWorlds: a source added there has to be cleared here too, or it would go on
// answering from the emptied registry after the game ends.
void WithdrawWorlds() {
  for (const core::DimensionName name : {core::DimensionName::Game, core::DimensionName::GameTemp}) {
    core::DimensionsUtility::SetSource(name, nullptr);
    core::DimensionsUtility::SetBrokerSource(name, nullptr);
  }
  core::TimeSystemLookup::SetSource(nullptr);
  SessionPlayTime::SetSource(nullptr);
  core::RunningSession::SetControllerSource(nullptr);
  HeroAnalyticsSources::Uninstall();
  GameManagers::SetRegistry(nullptr);
}

}  // namespace

// A game state set before this call is lost, because Disable empties it; SetGameState belongs
// after Initialize.
void Game::Initialize() {
  // Ends the previous session's subscriptions and sources first, so calling Initialize twice does
  // not leave two listeners per type, whose second call would toggle each new controller out
  // again.
  Disable();
  Registry& registry = State();
  // The hub and the set come before everything below, which reads them from the registry.
  registry.hub = std::make_shared<platform::MessageBroker>();
  registry.listeners = std::make_shared<platform::CompositeDisposable>();
  InstallWorlds();
  // One line per controller type. A type missing from this list can announce itself, but its
  // member stays empty.
  ListenControllerInitialization<core::SessionController>(&Game::SetSessionController);
  ListenControllerInitialization<core::TimeSystem>(&Game::SetTimeSystem);
  ListenControllerInitialization<project::Hero>(&Game::SetHero);
  ListenControllerInitialization<project::RaceManager>(&Game::SetRaceManager);
  ListenControllerInitialization<project::AvatarsManager>(&Game::SetAvatarsManager);
  ListenControllerInitialization<project::HobbiesManager>(&Game::SetHobbiesManager);
  ListenControllerInitialization<project::BodyTypeManager>(&Game::SetBodyTypeManager);
  ListenControllerInitialization<project::SexOrientationsManager>(&Game::SetSexOrientationsManager);
  ListenControllerInitialization<project::LightAndDarkness>(&Game::SetLightAndDarkness);
  ListenControllerInitialization<project::GameEventsManager>(&Game::SetGameEventsManager);
  ListenControllerInitialization<project::TurnsManager>(&Game::SetTurnsManager);
  ListenControllerInitialization<project::SkillsManager>(&Game::SetSkillsManager);
  ListenControllerInitialization<project::CreaturesManager>(&Game::SetCreaturesManager);
  ListenControllerInitialization<project::RelationsManager>(&Game::SetRelationsManager);
  ListenControllerInitialization<project::JobsManager>(&Game::SetJobsManager);
  ListenControllerInitialization<project::ItemsManager>(&Game::SetItemsManager);
  ListenControllerInitialization<project::ShopsManager>(&Game::SetShopsManager);
  ListenControllerInitialization<project::School>(&Game::SetSchool);
  ListenControllerInitialization<project::Courses>(&Game::SetCourses);
  ListenControllerInitialization<project::ProblemsManager>(&Game::SetProblemsManager);
  // Held through a handle, so later reads go through Get() and have to allow for null.
  registry.effectsManager = core::EffectsManager::Instance();
}

// Can be called with no game running: the listeners and the hub are then null and their steps are
// skipped. While the listeners are being disposed the hub and members are still in place, and they
// are cleared only in the last step.
void Game::Disable() {
  Registry& registry = State();
  // Moved out first: disposing may run handlers that read the registry.
  if (const auto listeners = std::move(registry.listeners)) listeners->Dispose();
  if (registry.hub) WithdrawWorlds();
  // Has to come before the reset below, which drops the handle needed to reach the manager.
  if (const auto effects = registry.effectsManager.Get()) effects->Disable();
  registry = Registry{};
}

// Null until SetGameState, and null again after Disable.
std::shared_ptr<core::GameState> Game::GameState() { return State().gameState; }
// A plain replacement, unlike the controller setters: the same state set twice stays, a different
// one takes over without an error, and null clears it.
void Game::SetGameState(std::shared_ptr<core::GameState> gameState) { State().gameState = std::move(gameState); }
// Null before the first Initialize and after Disable; each Initialize makes a new hub, so one kept
// from an earlier session no longer reaches the registry.
std::shared_ptr<platform::MessageBroker> Game::MessageHub() { return State().hub; }

// The getters below lock a weak member: the result is null when nothing is registered, and
// otherwise keeps the controller alive for as long as the caller holds it. Keep it for a short
// use, not in a long-lived field.
std::shared_ptr<core::SessionController> Game::SessionController() { return State().sessionController.lock(); }
std::shared_ptr<core::TimeSystem> Game::TimeSystem() { return State().timeSystem.lock(); }
std::shared_ptr<core::EffectsManager> Game::EffectsManager() { return State().effectsManager.Get(); }
std::shared_ptr<Hero> Game::Hero() { return State().hero.lock(); }
std::shared_ptr<RaceManager> Game::RaceManager() { return State().raceManager.lock(); }
std::shared_ptr<AvatarsManager> Game::AvatarsManager() { return State().avatarsManager.lock(); }
std::shared_ptr<HobbiesManager> Game::HobbiesManager() { return State().hobbiesManager.lock(); }
std::shared_ptr<BodyTypeManager> Game::BodyTypeManager() { return State().bodyTypeManager.lock(); }
std::shared_ptr<SexOrientationsManager> Game::SexOrientationsManager() { return State().sexOrientationsManager.lock(); }
std::shared_ptr<LightAndDarkness> Game::LightAndDarkness() { return State().lightAndDarkness.lock(); }
std::shared_ptr<GameEventsManager> Game::GameEventsManager() { return State().gameEventsManager.lock(); }
std::shared_ptr<TurnsManager> Game::TurnsManager() { return State().turnsManager.lock(); }
std::shared_ptr<SkillsManager> Game::SkillsManager() { return State().skillsManager.lock(); }
std::shared_ptr<CreaturesManager> Game::CreaturesManager() { return State().creaturesManager.lock(); }
std::shared_ptr<RelationsManager> Game::RelationsManager() { return State().relationsManager.lock(); }
std::shared_ptr<JobsManager> Game::JobsManager() { return State().jobsManager.lock(); }
std::shared_ptr<ItemsManager> Game::ItemsManager() { return State().itemsManager.lock(); }
std::shared_ptr<ShopsManager> Game::ShopsManager() { return State().shopsManager.lock(); }
std::shared_ptr<School> Game::School() { return State().school.lock(); }
std::shared_ptr<Courses> Game::Courses() { return State().courses.lock(); }
std::shared_ptr<ProblemsManager> Game::ProblemsManager() { return State().problemsManager.lock(); }

// These setters only choose the member; SetController applies the toggle rule. Passing null does
// not clear a filled member: it logs an error and changes nothing. To empty one, pass the
// controller it holds.
void Game::SetSessionController(const std::shared_ptr<core::SessionController>& value) { SetController(State().sessionController, value); }
void Game::SetTimeSystem(const std::shared_ptr<core::TimeSystem>& value) { SetController(State().timeSystem, value); }
void Game::SetHero(const std::shared_ptr<project::Hero>& value) { SetController(State().hero, value); }
void Game::SetRaceManager(const std::shared_ptr<project::RaceManager>& value) { SetController(State().raceManager, value); }
void Game::SetAvatarsManager(const std::shared_ptr<project::AvatarsManager>& value) { SetController(State().avatarsManager, value); }
void Game::SetHobbiesManager(const std::shared_ptr<project::HobbiesManager>& value) { SetController(State().hobbiesManager, value); }
void Game::SetBodyTypeManager(const std::shared_ptr<project::BodyTypeManager>& value) { SetController(State().bodyTypeManager, value); }
void Game::SetSexOrientationsManager(const std::shared_ptr<project::SexOrientationsManager>& value) {
  SetController(State().sexOrientationsManager, value);
}
void Game::SetLightAndDarkness(const std::shared_ptr<project::LightAndDarkness>& value) { SetController(State().lightAndDarkness, value); }
void Game::SetGameEventsManager(const std::shared_ptr<project::GameEventsManager>& value) { SetController(State().gameEventsManager, value); }
void Game::SetTurnsManager(const std::shared_ptr<project::TurnsManager>& value) { SetController(State().turnsManager, value); }
void Game::SetItemsManager(const std::shared_ptr<project::ItemsManager>& value) { SetController(State().itemsManager, value); }
void Game::SetShopsManager(const std::shared_ptr<project::ShopsManager>& value) { SetController(State().shopsManager, value); }
void Game::SetSkillsManager(const std::shared_ptr<project::SkillsManager>& value) { SetController(State().skillsManager, value); }
void Game::SetCreaturesManager(const std::shared_ptr<project::CreaturesManager>& value) { SetController(State().creaturesManager, value); }
void Game::SetRelationsManager(const std::shared_ptr<project::RelationsManager>& value) { SetController(State().relationsManager, value); }
void Game::SetJobsManager(const std::shared_ptr<project::JobsManager>& value) { SetController(State().jobsManager, value); }
void Game::SetSchool(const std::shared_ptr<project::School>& value) { SetController(State().school, value); }
void Game::SetCourses(const std::shared_ptr<project::Courses>& value) { SetController(State().courses, value); }
void Game::SetProblemsManager(const std::shared_ptr<project::ProblemsManager>& value) { SetController(State().problemsManager, value); }

}  // namespace project
