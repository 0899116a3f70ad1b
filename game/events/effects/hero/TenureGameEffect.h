#pragma once

#include <cstdint>

#include "game/events/effects/GameEffect.h"

namespace project {

// Adds years to the target's tenure outside the game's jobs.
class TenureGameEffect final : public GameEffect {
 public:
  std::int32_t value = 0;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("value", value); }
};

}  // namespace project
