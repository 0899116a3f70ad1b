#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// Lifts the curse the invoker refers to under Buff (the curse's removal event carries it); the curse's
// name is the result. Anything but a curse there is logged and gives no result.
class CurseRemoveGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  // The name struck through in the curse colour.
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
