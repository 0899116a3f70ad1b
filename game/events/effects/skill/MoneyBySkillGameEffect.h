#pragma once

#include <cstdint>
#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Pays the target character its level in one skill times an amount per level.
class MoneyBySkillGameEffect final : public GameEffect {
 public:
  std::string skillId;
  std::int32_t moneyPerSkillLevel = 0;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  // A target without a purse logs "moneyController == null" and pays nothing.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("skillId", skillId);
    visitor.Field("moneyPerSkillLevel", moneyPerSkillLevel);
  }
};

}  // namespace project
