/*
 * Drives the year from its end to the start of the next. EndTurn runs the closing duties and then
 * either finishes at once or marks the turn as waiting and subscribes to the event queue. Both
 * ways meet in FinishEndTurn, which raises the counter, publishes the change and runs the opening
 * duties. The waiting mark lives in TurnComponent, so a loaded game can take up the wait where it
 * stopped.
 */
#include "game/life/turns/TurnsManager.h"

#include <string>

#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "game/life/ITurnBased.h"
#include "game/life/analytics/HeroStatusEvent.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/turns/IMechanic.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "game/life/turns/TurnComponent.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// A mechanic that does not exist is passed over, so callers need not check what the finder gave.
void Switch(const std::shared_ptr<IMechanic>& mechanic, bool on) {
  if (!mechanic) return;
  if (on)
    IMechanicExtensions::Activate(*mechanic);
  else
    IMechanicExtensions::Deactivate(*mechanic);
}

}  // namespace

void TurnsManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // The other methods use this pointer without a check, so an entity must be set before they are
  // called.
  turnComponent = entity ? entity->GetOrAdd<TurnComponent>() : nullptr;
}

void TurnsManager::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<TurnsManager>(shared_from_this()));
}

void TurnsManager::PrimeInitialization() {
  MainController::PrimeInitialization();
  // Only the wait is resumed: the closing duties ran before the mark was set and are not run
  // again.
  if (turnComponent->isAwaitingEventsToEndTurn) ManageUnfinishedEvents();
}

std::int32_t TurnsManager::CurrentTurn() const { return turnComponent->currentTurn; }

bool TurnsManager::IsAwaitingEventsToEndTurn() const { return turnComponent->isAwaitingEventsToEndTurn; }

platform::Observable<core::Changed<TurnComponent>> TurnsManager::OnEveryTurn(bool notifyCurrent) const {
  return core::EcsReactiveExtensions::OnChanged<TurnComponent>(*e, TurnComponent::Alias, notifyCurrent);
}

void TurnsManager::EndTurn() {
  // A second call during the wait would run the closing duties twice for one year, so it is
  // refused.
  if (turnComponent->isAwaitingEventsToEndTurn) {
    platform::Log::Error("Attempt to End Turn while it's already in process of End Turn.");
    return;
  }
  for (const TurnDuty duty : TurnDuties::EndOfTurnOrder())
    for (const auto& performer : duties.Performers(duty)) performer->OnTurnEnd();
  // Looked up after the duties, so that events they queued are counted. No queue at all counts as
  // no event.
  const auto queue = GameEventsQueueLookup::Find();
  if (!queue || !queue->HasCurrentInstance()) {
    FinishEndTurn();
    return;
  }
  // Set before subscribing, so the mark is already in place if the queue changes.
  turnComponent->isAwaitingEventsToEndTurn = true;
  ManageUnfinishedEvents();
}

void TurnsManager::ManageUnfinishedEvents() {
  // Drops an earlier subscription; two live ones could finish the same year twice.
  if (waiting) waiting->Dispose();
  if (const auto queue = GameEventsQueueLookup::Find()) {
    WaitForQueue(queue);
    return;
  }
  // A loaded game primes the manager before the event manager is up: wait for it to come.
  std::weak_ptr<TurnsManager> self = std::dynamic_pointer_cast<TurnsManager>(shared_from_this());
  // Holds the manager weakly, since the manager keeps the subscription and a strong pointer would
  // tie the two in a cycle.
  waiting = GameEventsQueueLookup::OnInstalled().Take(1).Subscribe([self](const std::shared_ptr<IGameEventsQueue>& queue) {
    if (const auto manager = self.lock()) manager->WaitForQueue(queue);
  });
  // Ties the subscription to the entity as well, so it does not depend on this member alone to be
  // ended.
  core::EcsDisposableExtensions::AddToEntity(waiting, *e);
}

void TurnsManager::WaitForQueue(const std::shared_ptr<IGameEventsQueue>& queue) {
  std::weak_ptr<TurnsManager> self = std::dynamic_pointer_cast<TurnsManager>(shared_from_this());
  std::weak_ptr<IGameEventsQueue> weakQueue = queue;
  // Changes that leave an event current are filtered out before Take(1), so they do not use up the
  // single notification. With two events queued, the change to one is ignored and the change to
  // none ends the year. A queue that has expired counts as empty.
  waiting = queue->OnQueueChanged()
                .Where([weakQueue](const platform::Unit&) {
                  const auto current = weakQueue.lock();
                  return !current || !current->HasCurrentInstance();
                })
                .Take(1)
                .Subscribe([self](const platform::Unit&) {
                  if (const auto manager = self.lock()) manager->OnQueueEmptied();
                });
  core::EcsDisposableExtensions::AddToEntity(waiting, *e);
}

void TurnsManager::OnQueueEmptied() {
  // Cleared first, so the observers and opening duties run by FinishEndTurn no longer see a
  // waiting turn.
  turnComponent->isAwaitingEventsToEndTurn = false;
  FinishEndTurn();
}

void TurnsManager::FinishEndTurn() {
  ++turnComponent->currentTurn;
  // Published between the increment and the opening duties: observers see the new number before
  // the new year's work begins.
  core::EcsReactiveExtensions::PublishChanged(turnComponent, *e);
  StartTurn();
}

void TurnsManager::StartTurn() {
  for (const TurnDuty duty : TurnDuties::StartOfTurnOrder()) {
    switch (duty) {
      case TurnDuty::HeroStatus:
        HeroStatusEvent(HeroStatusEventContext::NewYearStart).AutoLog();
        break;
      case TurnDuty::ManageMechanics:
        ManageMechanics();
        break;
      // The remaining duties are found one at a time, just before they run, so each sees what the
      // earlier ones changed.
      default:
        for (const auto& performer : duties.Performers(duty)) performer->OnTurnStart();
    }
  }
  platform::Log::Info("CurrentTurn: " + std::to_string(turnComponent->currentTurn));
}

void TurnsManager::ManageMechanics() {
  const auto settings = GameplaySettings::Current();
  // Without settings the mechanics keep the state they had.
  if (!settings) return;
  const bool householdAge = settings->IsHouseholdAge();
  // Three households share one window, while sport and school have their own. With a window of 18
  // to 60 they go on at 18, stay untouched at 19 and go off at 61.
  for (const AgeMechanic household : {AgeMechanic::Diet, AgeMechanic::Clothes, AgeMechanic::Housewares})
    Switch(duties.Mechanic(household), householdAge);
  Switch(duties.Mechanic(AgeMechanic::Sport), settings->IsSportAge());
  Switch(duties.Mechanic(AgeMechanic::School), settings->IsSchoolAge());
}

}  // namespace project
