#pragma once

#include "game/events/outcomes/OutcomeStrategy.h"
#include "game/events/outcomes/Probabilities.h"

namespace project {

// The first candidate when the chance rolls a success, else the second.
class ProbabilityOutcomeStrategy final : public OutcomeStrategy {
 public:
  Probabilities probabilities;

  std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) override;
  std::size_t MinimumCandidates() const override { return 2; }
  void CheckData(std::vector<std::string>& problems) const override { probabilities.CheckData(problems); }

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("probabilities", probabilities); }
};

}  // namespace project
