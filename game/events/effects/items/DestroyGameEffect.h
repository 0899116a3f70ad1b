#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Kills the target creature (without its death event) or destroys the target item; the card's icon
// and words travel in the result.
class DestroyGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
