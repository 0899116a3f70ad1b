#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// The hero has sex with the target.
class SexWithGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override { return result.Result<std::string>(); }

 protected:
  // The hero records the partner whatever it is; only a creature gives a result, its full name.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
