#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// The target creature goes missing: it dies without its death event; its full name is the result.
class MissingGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  // The shared word for missing, in the negative colour.
  std::string ResultText(const GameEffectResult& result) override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
