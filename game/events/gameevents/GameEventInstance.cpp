/*
 * Carries one occurrence of a game event from preparation to its finish. The status and results
 * components hold the state that is saved, while links to the event, target, invoker and follow-up
 * are kept as references on the entity, two of them mirrored in weak pointers. SetEntity must come
 * first, since the accessors read the components without a check. Prepare then fills the results,
 * and FinishAndLaunchOutcome checks the choice, stamps the turn, queues a follow-up and ends in
 * Finish, which takes the instance out of the manager's queue.
 */
#include "game/events/gameevents/GameEventInstance.h"

#include <algorithm>

#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/EntityTokensExtensions.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventResultsComponent.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventStatusComponent.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Without a turns manager the turn is 0, which still differs from the -1 of an instance that has
// not finished.
std::int32_t CurrentTurn() {
  const auto turns = GameManagers::Find<TurnsManager>();
  return turns ? turns->CurrentTurn() : 0;
}

}  // namespace

void GameEventInstance::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // GetOrAdd keeps a component the entity already has, so flags and results that came with it are
  // not replaced by fresh ones.
  status = entity->GetOrAdd<GameEventStatusComponent>();
  resultsComponent = entity->GetOrAdd<GameEventResultsComponent>();
}

void GameEventInstance::Initialize() {
  MainController::Initialize();
  // shared_from_this needs a shared_ptr that already owns the instance, so one built on the stack
  // cannot be initialized.
  PublishInitialized(std::dynamic_pointer_cast<GameEventInstance>(shared_from_this()));
}

void GameEventInstance::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  gameEvent = core::EntityReferenceUtility::GetRefMain<GameEvent>(*e, GameEvent::Alias);
  // A reference under the instance's own alias means the follow-up, the same slot that
  // FinishAndLaunchOutcome and SetResult write.
  nextInstance = core::EntityReferenceUtility::GetRefMain<GameEventInstance>(*e, Alias);
}

// The weak pointer is tried first; when it is empty or expired, the entity's reference is resolved
// instead, without storing what it finds. The result can be null, and the text methods then return
// an empty string.
std::shared_ptr<GameEvent> GameEventInstance::GetGameEvent() const {
  if (auto event = gameEvent.lock()) return event;
  return e ? core::EntityReferenceUtility::GetRefMain<GameEvent>(*e, GameEvent::Alias) : nullptr;
}

core::EntityPtr GameEventInstance::Target() const { return core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Target); }
core::EntityPtr GameEventInstance::Invoker() const { return core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Invoker); }

std::string GameEventInstance::Name() const {
  const auto event = GetGameEvent();
  return event ? event->Name(core::EntityTokensExtensions::PrepareTokens(*e)) : std::string();
}

std::string GameEventInstance::Description() const {
  const auto event = GetGameEvent();
  return event ? event->Description(core::EntityTokensExtensions::PrepareTokens(*e)) : std::string();
}

std::string GameEventInstance::Story() const {
  const auto event = GetGameEvent();
  return event ? event->Story(core::EntityTokensExtensions::PrepareTokens(*e)) : std::string();
}

bool GameEventInstance::HasStory() const {
  const auto event = GetGameEvent();
  return event && event->HasStory();
}

const std::vector<std::shared_ptr<GameEffectResult>>& GameEventInstance::Results() const { return resultsComponent->results; }
bool GameEventInstance::IsOccured() const { return status->isOccured; }
std::int32_t GameEventInstance::TurnOfOccurrence() const { return status->turnOfOccurrence; }
bool GameEventInstance::IsPrepared() const { return status->isPrepared; }

// Effects run in the order of the settings, and each may add several results: two effects giving 2
// and 1 results leave 3 in the list. The flag is set last and even when no event is found, so a
// later call changes nothing in either case.
void GameEventInstance::Prepare() {
  if (status->isPrepared) return;
  const auto event = GetGameEvent();
  if (event) {
    const core::EntityPtr self = e;
    for (const auto& effect : event->Settings().gameEffects) {
      if (!effect) continue;
      const auto results = effect->Calculate(self);
      resultsComponent->results.insert(resultsComponent->results.end(), results.begin(), results.end());
    }
  }
  status->isPrepared = true;
}

// An outcome is matched by address, so callers must pass a pointer into the event's own outcomes;
// a copy with equal fields is refused. A refusal returns before anything is changed, leaving the
// turn, the occurred flag and the queue as they were. A null outcome skips both the checks and the
// follow-up.
void GameEventInstance::FinishAndLaunchOutcome(const Outcome* outcome) {
  const auto event = GetGameEvent();
  if (outcome) {
    // The very record of the event's settings, not an equal one.
    const bool own = event && std::any_of(event->Settings().outcomes.begin(), event->Settings().outcomes.end(),
                                          [outcome](const Outcome& candidate) { return &candidate == outcome; });
    const core::EntityPtr target = Target();
    if (!own || !outcome->IsAcceptable(target.get(), false)) {
      platform::Log::Error("Something went wrong.");
      return;
    }
  }
  status->turnOfOccurrence = CurrentTurn();
  if (outcome) {
    if (const auto next = outcome->GetOutcomeEvent(e)) {
      // The follow-up gets the same target and this instance's entity as invoker. It is queued
      // while this instance still holds its place, so Finish has to stay after it.
      const auto follow = next->CreateAndEnqueueInstance(Target(), e, true);
      nextInstance = follow;
      // The weak pointer serves the running game; the reference is what OnBeforeLoaded reads to
      // restore the link.
      core::EntityReferenceUtility::ReplaceRef(*e, follow->GetEntity(), Alias);
    }
  }
  Finish();
}

void GameEventInstance::Finish() {
  // Set before Dequeue, so code that the manager runs from there already sees the instance as
  // occurred. The turn is not touched here; FinishAndLaunchOutcome stamps it beforehand.
  status->isOccured = true;
  if (const auto manager = GameManagers::Find<GameEventsManager>())
    manager->Dequeue(std::dynamic_pointer_cast<GameEventInstance>(shared_from_this()));
}

void GameEventInstance::DebugLaunch() {
  // A second launch is only logged; the call goes on and the flag stays true.
  if (isLaunched) platform::Log::Error("Attempt to launch twice!");
  isLaunched = true;
}

void GameEventInstance::SetGameEvent(const std::shared_ptr<GameEvent>& event) {
  gameEvent = event;
  if (event) core::EntityReferenceUtility::AddRef(*e, event->GetEntity(), GameEvent::Alias);
}

void GameEventInstance::SetTarget(const core::EntityPtr& target) { core::EntityReferenceUtility::AddRef(*e, target, core::TypeAlias::Target); }

void GameEventInstance::SetInvoker(const core::EntityPtr& invoker) {
  core::EntityReferenceUtility::AddRef(*e, invoker, core::TypeAlias::Invoker);
}

void GameEventInstance::SetResult(const std::shared_ptr<GameEventInstance>& resultInstance) {
  if (resultInstance) core::EntityReferenceUtility::ReplaceRef(*e, resultInstance->GetEntity(), Alias);
}

std::string GameEventInstance::ToString() const {
  const auto event = GetGameEvent();
  return (event ? event->Id() : std::string("?")) + " (" + MainController::ToString() + ")";
}

}  // namespace project
