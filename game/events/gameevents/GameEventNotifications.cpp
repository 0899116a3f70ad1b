/*
 * Forwards instances to a pair of handlers shared by the whole process, doing nothing while a
 * handler is empty. Install replaces both at once and Clear empties both.
 */
#include "game/events/gameevents/GameEventNotifications.h"

namespace project {

namespace {

struct Handlers {
  GameEventNotifications::Handler add;
  GameEventNotifications::Handler remove;
};

// The static local is built on first use, so Install works however early it is called.
Handlers& Installed() {
  static Handlers handlers;
  return handlers;
}

}  // namespace

void GameEventNotifications::Install(Handler add, Handler remove) { Installed() = {std::move(add), std::move(remove)}; }

void GameEventNotifications::Clear() { Installed() = {}; }

void GameEventNotifications::Add(const std::shared_ptr<GameEventInstance>& instance) {
  // A copy: the handler may install others while it runs.
  const Handler add = Installed().add;
  if (add) add(instance);
}

void GameEventNotifications::Remove(const std::shared_ptr<GameEventInstance>& instance) {
  const Handler remove = Installed().remove;
  if (remove) remove(instance);
}

}  // namespace project
