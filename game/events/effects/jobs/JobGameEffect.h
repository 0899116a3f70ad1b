#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Hires the target character, by force, on the vacancy the invoker (the interview's success event) is
// about; the payload is the new job's vacancy name. Without a vacancy or a job nothing is shown.
class JobGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
