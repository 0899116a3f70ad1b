#pragma once

#include <string>
#include <vector>

#include "framework/entities/controllers/IMainController.h"
#include "framework/entities/references/RefInfo.h"

#include "game/life/ITurnBased.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace core {
class Entity;
using EntityPtr = std::shared_ptr<Entity>;
}  // namespace core

namespace project {

// What the turn cycle and the creatures need of the game-event manager: its yearly duties, whether an
// event is current (its queue is not empty), the changes of its queue, queueing an event of its catalog
// by id, and the event of an id (a skill's abilities, a pet's event).
class IGameEventsQueue : public ITurnBased {
 public:
  virtual bool HasCurrentInstance() const = 0;
  virtual platform::Observable<platform::Unit> OnQueueChanged() const = 0;
  // An instance with no target, no invoker and no references, at the back of the queue.
  virtual void EnqueueEvent(const std::string& gameEventId) = 0;
  // An instance about target (none for nothing), with no invoker, carrying each extra reference under
  // its own alias for its effects to read, at the back of the queue.
  virtual void EnqueueEventFor(const std::string& gameEventId, const core::EntityPtr& target,
                               const std::vector<core::RefInfo>& references) = 0;
  // The catalog's event of the id (its main controller), or nothing for an id it does not hold.
  virtual core::MainControllerPtr GetGameEvent(const std::string& gameEventId) const = 0;
  // A death event about a dying character, picked by weight among the acceptable ones; false when
  // none is, or without a catalog of events.
  virtual bool TryPickAndLaunchDeathEvent(const core::EntityPtr& target) {
    (void)target;
    return false;
  }
};

}  // namespace project
