#pragma once

#include <cstdint>
#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Adds levels in one skill to the target creature.
class SkillGameEffect final : public GameEffect {
 public:
  std::string skillId;
  std::int32_t skillReward = 0;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  // A target that is no creature logs "Something went wrong" and changes nothing.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("skillId", skillId);
    visitor.Field("skillReward", skillReward);
  }
};

}  // namespace project
