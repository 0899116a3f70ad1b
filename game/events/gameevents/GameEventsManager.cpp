/*
 * Sorts the game's events into lists by tag, draws from them by weight when a turn starts, and
 * passes their instances through a queue whose front is the current one. Enqueue shows an instance
 * at once if the queue was empty, and Dequeue removes one and shows whatever is then in front.
 * ShowEvent either hands the instance to the notifications or finishes it on the spot, so these
 * calls can nest. The queue component holds only entity ids, while the manager's own list keeps
 * the instances, finished ones included. SetEntity has to run before the queue is used, because it
 * fetches that component.
 */
#include "game/events/gameevents/GameEventsManager.h"

#include <algorithm>

#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/events/gameevents/GameEventHappenedEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventNotifications.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsQueueComponent.h"
#include "game/events/restrictions/RestrictingEvents.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Compares pointers, so only the very same object counts as present, not another one with equal
// content.
template <class T>
bool Holds(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& element) {
  return std::find(list.begin(), list.end(), element) != list.end();
}

// Counts one level of silent finishing for as long as it lives.
class DepthGuard {
 public:
  // Keeps a reference, so the counter must outlive the guard. The destructor lowers it on every
  // way out of the scope, early returns and exceptions included.
  explicit DepthGuard(int& depth) : depth(depth) { ++depth; }
  ~DepthGuard() { --depth; }
  // A copy would lower the counter a second time without ever having raised it.
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth;
};

std::shared_ptr<Hero> TheHero() { return GameManagers::Find<Hero>(); }

}  // namespace

void GameEventsManager::SetEntity(const core::EntityPtr& entity) {
  EntitiesListController::SetEntity(entity);
  // An entity that already carries the component keeps its queue; otherwise a new component is
  // added. The queue methods dereference this pointer without checking it.
  gameEventsQueueComponent = entity->GetOrAdd<GameEventsQueueComponent>();
}

// Subscribes before the base step runs, so an event or instance announced during that step is
// already heard. The callbacks hold the manager weakly: they do not keep it alive, and they do
// nothing once it is gone.
void GameEventsManager::PrimeInitialization() {
  const std::weak_ptr<GameEventsManager> self = std::dynamic_pointer_cast<GameEventsManager>(shared_from_this());
  const auto events = OnInitialized<GameEvent>().Subscribe([self](const std::shared_ptr<GameEvent>& event) {
    if (const auto manager = self.lock()) manager->TakeEvent(event);
  });
  core::EcsDisposableExtensions::AddToEntity(events, *e);
  const auto instanceEvents = OnInitialized<GameEventInstance>().Subscribe([self](const std::shared_ptr<GameEventInstance>& instance) {
    if (const auto manager = self.lock()) manager->OnInstanceInitialized(instance);
  });
  core::EcsDisposableExtensions::AddToEntity(instanceEvents, *e);
  EntitiesListController::PrimeInitialization();
}

void GameEventsManager::Initialize() {
  EntitiesListController::Initialize();
  InstallSeams();
  // Announced last, so whoever reacts to it finds the queue lookup and the restriction sources
  // already installed.
  PublishInitialized(std::dynamic_pointer_cast<GameEventsManager>(shared_from_this()));
}

void GameEventsManager::OnBeforeLoaded() {
  EntitiesListController::OnBeforeLoaded();
  instances = core::EntityReferenceUtility::GetMultiRefsMains<GameEventInstance>(*e, GameEventInstance::Alias);
  // References that gave no controller are dropped here, because FinishedInstances and
  // InitializeInstances dereference each entry unchecked.
  std::erase(instances, nullptr);
}

void GameEventsManager::InitializeInstances() {
  // A copy: an instance shown again may queue others.
  const auto saved = instances;
  for (const auto& instance : saved) instance->Initialize();
}

void GameEventsManager::InstallSeams() {
  const auto self = std::dynamic_pointer_cast<GameEventsManager>(shared_from_this());
  GameEventsQueueLookup::Install(self);
  // RestrictingEvents receives the callback, so it captures a weak pointer and does not extend the
  // manager's life.
  const std::weak_ptr<GameEventsManager> weak = self;
  RestrictingEvents::SetEventSource([weak](const std::string& gameEventId) {
    RestrictingEvents::Occurrence occurrence;
    const auto manager = weak.lock();
    const auto event = manager ? manager->GetElementById(gameEventId) : nullptr;
    // An unknown id, or a manager that is gone, yields the occurrence as constructed. A catalog
    // event that has not happened yet is marked known but keeps the initial turnOfLastOccurrence,
    // so callers can tell the two cases apart.
    if (!event) return occurrence;
    occurrence.known = true;
    if (event->EverOccured()) occurrence.turnOfLastOccurrence = event->TurnOfLastOccurrence();
    return occurrence;
  });
  // CurrentTurn is static and looks the turns manager up on each call, so nothing of this manager
  // needs capturing.
  RestrictingEvents::SetTurnSource(&GameEventsManager::CurrentTurn);
}

void GameEventsManager::TakeEvent(const std::shared_ptr<GameEvent>& event) {
  if (!event || !event->GetEntity()) return;
  // Announcements are not limited to this catalog; an event that the manager's entity does not
  // reference is ignored.
  if (!core::EntityReferenceUtility::GetMultiRefs(*e, GameEvent::Alias)->Contains(event->GetEntity()->Id())) return;
  const Tags tags = event->Settings().tags;
  const auto take = [&](std::vector<std::shared_ptr<GameEvent>>& list, Tags tag) {
    // Each tag is tested separately, so tags of 6 (Random 2 plus Plot 4) put the event in both
    // lists, while Spell alone puts it in none. The Holds test keeps a repeated announcement from
    // listing the event twice.
    if (TriggerTypesExtensions::IsOfType(tags, tag) && !Holds(list, event)) list.push_back(event);
  };
  take(randomGameEvents, Tags::Random);
  take(plotGameEvents, Tags::Plot);
  take(interactionGameEvents, Tags::Interaction);
  take(deathGameEvents, Tags::Death);
}

// Brings the front instance of a restored queue back into view. An instance that is not at the
// front is left alone, as Enqueue or Dequeue shows it when its time comes.
void GameEventsManager::OnInstanceInitialized(const std::shared_ptr<GameEventInstance>& instance) {
  if (instance && instance == CurrentInstance()) ShowEvent(instance);
}

std::int32_t GameEventsManager::CurrentTurn() {
  const auto turns = GameManagers::Find<TurnsManager>();
  return turns ? turns->CurrentTurn() : 0;
}

// Keeps creation order, which GetStoryLog relies on for the order of stories within a year.
std::vector<std::shared_ptr<GameEventInstance>> GameEventsManager::FinishedInstances() const {
  std::vector<std::shared_ptr<GameEventInstance>> finished;
  std::copy_if(instances.begin(), instances.end(), std::back_inserter(finished), [](const auto& instance) { return instance->IsOccured(); });
  return finished;
}

// Null has three causes: an empty queue, a front id that resolves to no entity, or an entity whose
// main controller is not a GameEventInstance. Null therefore does not prove the queue empty;
// IsFreeQueue answers that.
std::shared_ptr<GameEventInstance> GameEventsManager::CurrentInstance() const {
  if (gameEventsQueueComponent->queue.empty()) return nullptr;
  const core::EntityPtr entity = core::EntityBindingsUtility::Entity(gameEventsQueueComponent->queue.front());
  return entity ? std::dynamic_pointer_cast<GameEventInstance>(core::EntityBindingsUtility::MainController(*entity)) : nullptr;
}

bool GameEventsManager::IsFreeQueue() const { return gameEventsQueueComponent->queue.empty(); }

const std::vector<core::EntityId>& GameEventsManager::Queue() const { return gameEventsQueueComponent->queue; }

// Carries no data, so subscribers read the queue themselves after each signal from Enqueue or
// Dequeue.
platform::Observable<platform::Unit> GameEventsManager::OnQueueChanged() const {
  return core::EcsReactiveExtensions::OnChanged<GameEventsQueueComponent>(*e, GameEventsQueueComponent::Alias)
      .Select([](const core::Changed<GameEventsQueueComponent>&) { return platform::Unit{}; });
}

void GameEventsManager::EnqueueEvent(const std::string& gameEventId) { EnqueueEventFor(gameEventId, nullptr, {}); }

void GameEventsManager::EnqueueEventFor(const std::string& gameEventId, const core::EntityPtr& target,
                                        const std::vector<core::RefInfo>& references) {
  const auto event = GetElementById(gameEventId);
  // An unknown id is logged and leaves the queue untouched.
  if (!event) {
    platform::Log::Error("No game event '" + gameEventId + "' to queue");
    return;
  }
  event->CreateAndEnqueueInstance(target, nullptr, false, references);
}

void GameEventsManager::Enqueue(const std::shared_ptr<GameEventInstance>& instance, bool setNextInQueue) {
  if (!instance) return;
  // This reference is what OnBeforeLoaded rebuilds the instance list from. Dequeue does not remove
  // it, so finished instances stay available to the story log.
  core::EntityReferenceUtility::AddMultiRef(*e, instance->GetEntity(), GameEventInstance::Alias);
  instances.push_back(instance);
  auto& queue = gameEventsQueueComponent->queue;
  const core::EntityId id = instance->GetEntity()->Id();
  if (!queue.empty()) {
    // Position 0 is never displaced, since that instance is already showing. With A and B queued,
    // C becomes A, C, B when set next and A, B, C otherwise.
    if (setNextInQueue)
      queue.insert(queue.begin() + 1, id);
    else
      queue.push_back(id);
  } else {
    // The id goes in before showing, because a silent instance is finished inside ShowEvent and
    // has to be the current one by then.
    queue.push_back(id);
    instance->DebugLaunch();
    ShowEvent(instance);
  }
  // Published after showing, so listeners read the queue as nested finishing left it; a silent
  // instance may already be gone from it.
  core::EcsReactiveExtensions::PublishChanged(gameEventsQueueComponent, *e);
}

void GameEventsManager::Dequeue(const std::shared_ptr<GameEventInstance>& instance) {
  if (!instance) return;
  auto& queue = gameEventsQueueComponent->queue;
  const auto found = std::find(queue.begin(), queue.end(), instance->GetEntity()->Id());
  // The id may be absent, and erasing the end iterator would be undefined behaviour.
  if (found != queue.end()) queue.erase(found);
  HideEvent(instance);
  // The erase above makes this the next in line: with A and B queued, removing A leaves B in
  // front, and B is shown. If B is silent it is finished within this call, so a run of silent
  // instances unwinds recursively. An emptied queue shows nothing.
  if (const auto current = CurrentInstance()) {
    current->DebugLaunch();
    ShowEvent(current);
  }
  core::EcsReactiveExtensions::PublishChanged(gameEventsQueueComponent, *e);
}

void GameEventsManager::ShowEvent(const std::shared_ptr<GameEventInstance>& instance) {
  if (!instance) return;
  instance->Prepare();
  const auto event = instance->GetGameEvent();
  // Finishing rather than merely returning keeps the queue moving, since an instance left in front
  // would block those behind it.
  if (!event) {
    platform::Log::Error(instance->ToString() + " has no game event; finished without an outcome");
    instance->FinishAndLaunchOutcome(nullptr);
    return;
  }
  const GameEventSettings& settings = event->Settings();
  const core::EntityPtr target = instance->Target();
  if (settings.isShowable) {
    // An event without outcomes counts as answerable. The empty test is needed because any_of is
    // false for an empty list, which would finish such an event instead of showing it.
    const bool answerable = settings.outcomes.empty() || std::any_of(settings.outcomes.begin(), settings.outcomes.end(), [&](const Outcome& outcome) {
                              return outcome.IsAcceptable(target.get(), false);
                            });
    if (!answerable) {
      // The panel would offer nothing to press, and the year could never end.
      platform::Log::Error(instance->Name() + " has no outcome its target can take; finished without one");
      instance->FinishAndLaunchOutcome(nullptr);
      return;
    }
    GameEventNotifications::Add(instance);
    return;
  }
  platform::Log::Info(instance->Name() + " is launched silently.");
  // Keeps events that launch one another in a loop from exhausting the call stack. The first
  // silent instance sees depth 0 and the 32nd nested one sees 31; the 33rd sees 32 and is finished
  // here without an outcome.
  if (silentDepth >= MaxSilentDepth) {
    platform::Log::Error(instance->Name() + ": silent events launch one another too deep; finished without its outcome");
    instance->FinishAndLaunchOutcome(nullptr);
    return;
  }
  // Has to stay alive until FinishAndLaunchOutcome returns, so that silent instances shown inside
  // that call see the raised depth.
  const DepthGuard guard(silentDepth);
  // Nobody chooses for a silent event, so only the first outcome is considered; later ones are not
  // tried even if the target could take them.
  const Outcome* first = settings.outcomes.empty() ? nullptr : &settings.outcomes.front();
  if (first && !first->IsAcceptable(target.get(), false)) {
    // Left current, the instance would hold the year for ever.
    platform::Log::Error(instance->Name() + ": the first outcome of a silent event is not acceptable; finished without one");
    first = nullptr;
  }
  instance->FinishAndLaunchOutcome(first);
}

void GameEventsManager::HideEvent(const std::shared_ptr<GameEventInstance>& instance) { GameEventNotifications::Remove(instance); }

std::vector<std::shared_ptr<GameEvent>> GameEventsManager::GetAcceptableEvents(const core::EntityPtr& target, bool isAtLeastShowable) const {
  std::vector<std::shared_ptr<GameEvent>> acceptable;
  for (const auto& event : interactionGameEvents)
    if (event->IsAcceptable(target.get(), isAtLeastShowable)) acceptable.push_back(event);
  return acceptable;
}

// Filters the list by the targetless acceptability check, then draws one candidate by its weight.
// False means nothing was drawn, which lets OnTurnStart fall back from plot to random events.
bool GameEventsManager::TryPickAndLaunch(const std::vector<std::shared_ptr<GameEvent>>& events, bool report) {
  std::vector<std::shared_ptr<GameEvent>> candidates;
  for (const auto& event : events)
    if (event->IsAcceptable(false)) candidates.push_back(event);
  const auto picked = core::ArrayExtensions::RandomElementByWeight(candidates, [](const std::shared_ptr<GameEvent>& event) {
    return event->ProbabilityWeight();
  });
  if (!picked) return false;
  // Reported before the instance is created, because a silent event may run its whole course
  // inside that call.
  if (report) GameEventHappenedEvent(picked->Id()).AutoLog();
  picked->CreateAndEnqueueInstance(nullptr, nullptr, false);
  return true;
}

bool GameEventsManager::TryPickAndLaunchPlotEvent() { return TryPickAndLaunch(plotGameEvents, true); }

bool GameEventsManager::TryPickAndLaunchRandomEvent() { return TryPickAndLaunch(randomGameEvents, true); }

// Filters separately from TryPickAndLaunch because acceptability is judged against the target,
// which the instance also receives. No happened event is logged here.
bool GameEventsManager::TryPickAndLaunchDeathEvent(const core::EntityPtr& target) {
  std::vector<std::shared_ptr<GameEvent>> candidates;
  for (const auto& event : deathGameEvents)
    if (event->IsAcceptable(target.get(), false)) candidates.push_back(event);
  const auto picked = core::ArrayExtensions::RandomElementByWeight(candidates, [](const std::shared_ptr<GameEvent>& event) {
    return event->ProbabilityWeight();
  });
  if (!picked) return false;
  picked->CreateAndEnqueueInstance(target, nullptr, false);
  return true;
}

void GameEventsManager::OnTurnStart() {
  // Turn 0 launches neither kind. On later turns the random draw happens only if no plot event
  // could be launched.
  if (CurrentTurn() != 0 && !TryPickAndLaunchPlotEvent()) TryPickAndLaunchRandomEvent();
  const auto hero = TheHero();
  if (!hero || !entitiesListComponent) return;
  const int age = hero->Age();
  // Candidates are collected before any is launched. If two events share the hero's age, both are
  // judged before the first can change anything through its effects.
  std::vector<std::shared_ptr<GameEvent>> ageEvents;
  for (const AgeAndGameEventInfo& info : entitiesListComponent->ageEvents) {
    if (info.heroAge != age) continue;
    const auto event = GetElementById(info.gameEventId);
    if (event && event->IsAcceptable(false)) ageEvents.push_back(event);
  }
  for (const auto& event : ageEvents) event->CreateAndEnqueueInstance(nullptr, nullptr, false);
}

std::string GameEventsManager::GetStoryLog() const {
  const auto keys = SharedWords::Keys();
  const std::string ageWord = keys ? keys->Age() : std::string();
  const auto hero = TheHero();
  const std::int32_t turn = CurrentTurn();
  // Turns an elapsed turn into the hero's age in that turn. For a hero aged 18 on turn 3 the
  // offset is 15, so the headers read 15, 16 and 17 for the past years and 18 for the current one.
  const std::int32_t offset = (hero ? hero->Age() : 0) - turn;
  const auto header = [&](std::int32_t year) { return "<b>" + ageWord + ": " + std::to_string(year + offset) + "</b>\n"; };
  const auto finished = FinishedInstances();
  std::string log;
  for (std::int32_t year = 0; year < turn; ++year) {
    log += header(year);
    for (const auto& instance : finished)
      if (instance->HasStory() && instance->TurnOfOccurrence() == year) log += instance->Story() + "\n";
  }
  log += header(turn);
  return log;
}

// Uses the same targetless check as the draw, so it logs the events a plot pick could choose from
// at this moment.
void GameEventsManager::PrintPlotEvents() const {
  for (const auto& event : plotGameEvents)
    if (event->IsAcceptable(false)) platform::Log::Info(event->Id());
}

// The counterpart for the random list; weights play no part in what is logged.
void GameEventsManager::PrintRandomEvents() const {
  for (const auto& event : randomGameEvents)
    if (event->IsAcceptable(false)) platform::Log::Info(event->Id());
}

}  // namespace project
