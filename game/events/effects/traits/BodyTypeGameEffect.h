#pragma once

#include "game/events/effects/GameEffect.h"
#include "game/life/traits/BodyTypeKind.h"

namespace project {

// Gives the target another body type.
class BodyTypeGameEffect final : public GameEffect {
 public:
  BodyTypeKind bodyType = BodyTypeKind::Unknown;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override { return result.Result<std::string>(); }

 protected:
  // The payload is the body type's name in the body-type settings ("" for a kind they lack).
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("bodyType", bodyType); }
};

}  // namespace project
