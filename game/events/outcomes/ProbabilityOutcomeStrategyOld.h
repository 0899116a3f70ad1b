#pragma once

#include <string>

#include "game/events/outcomes/OutcomeStrategy.h"

namespace project {

// Obsolete: the first candidate when a draw is at most the plain chance plus the hero's luck and
// level in one skill, each times its factor; else the second. New data uses ProbabilityOutcomeStrategy.
class ProbabilityOutcomeStrategyOld final : public OutcomeStrategy {
 public:
  float simpleProbability = 0;
  float luckProbability = 0;
  float skillProbability = 0;
  std::string skillId;

  std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) override;
  std::size_t MinimumCandidates() const override { return 2; }
  // Each of the three factors within 0 to 1.
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("simpleProbability", simpleProbability);
    visitor.Field("luckProbability", luckProbability);
    visitor.Field("skillProbability", skillProbability);
    visitor.Field("skillId", skillId);
  }
};

}  // namespace project
