#pragma once

#include <memory>
#include <string>

#include "game/life/ITurnBased.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace core {
class Entity;
}

namespace project {

// What the turn cycle needs of the game-event manager: its yearly duties, whether an event is current
// (its queue is not empty), the changes of its queue, and queueing an event of its catalog by id.
class IGameEventsQueue : public ITurnBased {
 public:
  virtual bool HasCurrentInstance() const = 0;
  virtual platform::Observable<platform::Unit> OnQueueChanged() const = 0;
  // An instance with no target, no invoker and no references, at the back of the queue.
  virtual void EnqueueEvent(const std::string& gameEventId) = 0;
  // The same with the target held by the instance (by id), for events about a mechanic's own entity.
  virtual void EnqueueEventFor(const std::string& gameEventId, const std::shared_ptr<core::Entity>& target) = 0;
};

}  // namespace project
