/*
 * Chooses between two candidates by rolling the summed probabilities once.
 */
#include "game/events/outcomes/ProbabilityOutcomeStrategy.h"

#include "game/events/gameevents/GameEvent.h"

namespace project {

std::shared_ptr<GameEvent> ProbabilityOutcomeStrategy::GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) {
  // Checked before the roll, so ids[1] exists and a short list uses up no draw.
  if (ids.size() < MinimumCandidates()) return nullptr;
  return EventOf(probabilities.RollProbability(invoker) ? ids[0] : ids[1]);
}

}  // namespace project
