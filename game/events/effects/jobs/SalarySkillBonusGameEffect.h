#pragma once

#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"

namespace project {

// Pays a bonus for the worker's levels in the invoking job's required skills:
// truncate(multiplier x held levels / required levels x salary), 0 when nothing is required.
class SalarySkillBonusGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  // Aimed elsewhere than at the job's worker (Target), the bonus would go to someone else.
  void CheckData(std::vector<std::string>& problems) const override;

  float skillsSurplusSalaryMultiplier = 1;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("skillsSurplusSalaryMultiplier", skillsSurplusSalaryMultiplier);
  }
};

}  // namespace project
