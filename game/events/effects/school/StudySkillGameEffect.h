#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Adds the invoking study's school points to the target creature's level in the skill the study
// trains. Its payload is {"skillName", "skillPoints"}; no points, no result.
class StudySkillGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
