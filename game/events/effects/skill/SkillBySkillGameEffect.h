#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Adds to one skill of the target creature a base amount plus a factor times its level in another,
// brought to the nearest whole number (halves away from zero).
class SkillBySkillGameEffect final : public GameEffect {
 public:
  std::string rewardSkillId;
  float baseSkillReward = 0;
  std::string neededSkillId;
  float neededSkillReward = 0;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("rewardSkillId", rewardSkillId);
    visitor.Field("baseSkillReward", baseSkillReward);
    visitor.Field("neededSkillId", neededSkillId);
    visitor.Field("neededSkillReward", neededSkillReward);
  }
};

}  // namespace project
