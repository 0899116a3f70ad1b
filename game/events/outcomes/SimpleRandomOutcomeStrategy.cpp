/*
 * Picks one candidate id at random, regardless of the invoker, and returns its event.
 */
#include "game/events/outcomes/SimpleRandomOutcomeStrategy.h"

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/events/gameevents/GameEvent.h"

namespace project {

std::shared_ptr<GameEvent> SimpleRandomOutcomeStrategy::GetOutcomeEvent(const core::EntityPtr&, const std::vector<std::string>& ids) {
  // Ends here on an empty list, so the draw has at least one id.
  if (ids.empty()) return nullptr;
  return EventOf(core::ArrayExtensions::RandomTypedElement(ids));
}

}  // namespace project
