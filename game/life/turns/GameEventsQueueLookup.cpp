/*
 * Gives access to one process-wide events queue and announces each non-null installation.
 */
#include "game/life/turns/GameEventsQueueLookup.h"

#include "game/life/turns/IGameEventsQueue.h"
#include "platform/reactive/Subject.h"

namespace project {

namespace {

// A weak pointer, so the lookup does not keep the queue alive; Find returns null once its owners
// release it.
std::weak_ptr<IGameEventsQueue>& Installed() {
  static std::weak_ptr<IGameEventsQueue> queue;
  return queue;
}

platform::Subject<std::shared_ptr<IGameEventsQueue>>& Installations() {
  static platform::Subject<std::shared_ptr<IGameEventsQueue>> installations;
  return installations;
}

}  // namespace

void GameEventsQueueLookup::Install(const std::shared_ptr<IGameEventsQueue>& queue) {
  // Stored before the announcement, so a subscriber calling Find gets the new queue. Installing
  // null empties the slot without notifying.
  Installed() = queue;
  if (queue) Installations().OnNext(queue);
}

void GameEventsQueueLookup::Clear() { Installed().reset(); }

std::shared_ptr<IGameEventsQueue> GameEventsQueueLookup::Find() { return Installed().lock(); }

platform::Observable<std::shared_ptr<IGameEventsQueue>> GameEventsQueueLookup::OnInstalled() { return Installations().AsObservable(); }

}  // namespace project
