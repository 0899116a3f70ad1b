#pragma once

#include <cstdint>
#include <vector>

#include "game/events/outcomes/OutcomeStrategy.h"

namespace project {

// A candidate picked by weight; an id listed twice weighs, at each place, what stands at its first.
class WeightRandomOutcomeStrategy final : public OutcomeStrategy {
 public:
  std::vector<std::int32_t> weights;

  // Fewer weights than ids: logged, and the first id is taken. No positive weight: nothing.
  std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) override;
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("weights", weights); }
};

}  // namespace project
