#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// The target character goes missing: it dies without its death event.
class MissingGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override { return result.Result<std::string>(); }
  // The missing word in the negative colour.
  std::string ResultText(const GameEffectResult& result) override;

 protected:
  // The payload is the creature's full name; any other target logs "Not implemented for {0}." and
  // gives one result with an empty name.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
