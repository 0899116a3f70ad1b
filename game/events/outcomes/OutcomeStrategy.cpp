/*
 * Looks up the event of an id for strategies and direct outcomes alike, giving null when there is
 * no events manager.
 */
#include "game/events/outcomes/OutcomeStrategy.h"

#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"

namespace project {

std::shared_ptr<GameEvent> OutcomeStrategy::EventOf(const std::string& id) {
  const auto manager = GameManagers::Find<GameEventsManager>();
  return manager ? manager->GetElementById(id) : nullptr;
}

}  // namespace project
