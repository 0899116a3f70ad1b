#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// Sells the item the invoker refers to (under Item, or else as its Target); the item's name is the
// result.
class SellItemGameEffect final : public GameEffect {
 public:
  bool DontSpecifyTarget() const override { return true; }
  std::string IconText(const GameEffectResult& result) override;
  // Struck through.
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
