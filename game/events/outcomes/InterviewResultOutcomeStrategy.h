#pragma once

#include "game/events/outcomes/OutcomeStrategy.h"

namespace project {

// A job interview: the first candidate on success, else the second. The chance is the base chance,
// plus the hero's luck times its factor, plus the hero's skill surplus over the vacancy's
// requirements (its skills profile; the invoker is the vacancy) times its factor.
class InterviewResultOutcomeStrategy final : public OutcomeStrategy {
 public:
  float baseSuccessChance = 0;
  float luckSuccessChance = 0;
  float skillsSurplusBonusChance = 0;

  std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker, const std::vector<std::string>& ids) override;
  std::size_t MinimumCandidates() const override { return 2; }
  // Each of the three factors within 0 to 1.
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("baseSuccessChance", baseSuccessChance);
    visitor.Field("luckSuccessChance", luckSuccessChance);
    visitor.Field("skillsSurplusBonusChance", skillsSurplusBonusChance);
  }
};

}  // namespace project
