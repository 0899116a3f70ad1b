#pragma once

#include <memory>

#include "platform/reactive/Observable.h"

namespace project {

class IGameEventsQueue;

// The running game's event queue, installed by the game-event manager while it lives (held weakly).
// A loaded game may ask for it before the manager is up; OnInstalled tells when it comes.
class GameEventsQueueLookup {
 public:
  static void Install(const std::shared_ptr<IGameEventsQueue>& queue);
  static void Clear();
  static std::shared_ptr<IGameEventsQueue> Find();
  // Each installation, with the queue.
  static platform::Observable<std::shared_ptr<IGameEventsQueue>> OnInstalled();
};

}  // namespace project
