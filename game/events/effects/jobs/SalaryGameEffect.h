#pragma once

#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"
#include "game/events/effects/MultiplicatorsSet.h"

namespace project {

// Pays the invoking job's salary into the target's purse, scaled by the best passing multiplier of
// each set in turn and truncated toward zero. Sits in a vacancy's yearly effects, aimed at the worker.
class SalaryGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  // Aimed elsewhere than at the job's worker (Target), the salary would go to someone else.
  void CheckData(std::vector<std::string>& problems) const override;

  bool HasMultiplicators = false;
  std::vector<MultiplicatorsSet> multiplicatorsSets;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("HasMultiplicators", HasMultiplicators);
    visitor.Field("multiplicatorsSets", multiplicatorsSets);
  }
};

}  // namespace project
