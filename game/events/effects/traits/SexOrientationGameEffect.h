#pragma once

#include "game/events/effects/GameEffect.h"
#include "game/life/social/SexOrientation.h"

namespace project {

// Gives the target another sexual orientation.
class SexOrientationGameEffect final : public GameEffect {
 public:
  SexOrientation sexOrientation = SexOrientation::Unknown;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override { return result.Result<std::string>(); }

 protected:
  // The orientation is set first; a target without a gender then logs "Something went wrong" and
  // shows nothing. The payload is the orientation's name for the target's gender.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("sexOrientation", sexOrientation); }
};

}  // namespace project
