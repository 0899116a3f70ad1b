#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Starts a buff on the target with the effect's invoker as its cause; the buff's name is the result.
// A blocked buff, an unknown one or a target that takes no buffs gives no result.
class BuffGameEffect final : public GameEffect {
 public:
  std::string buffId;

  bool DontSpecifyTarget() const override { return true; }
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("buffId", buffId); }
};

}  // namespace project
