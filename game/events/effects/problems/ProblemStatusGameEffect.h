#pragma once

#include "game/events/effects/GameEffect.h"
#include "game/events/problems/ProblemStatus.h"

namespace project {

// Ends the problem that invoked the invoker (its expiry or resolving event), with the kind's status;
// the problem's name, struck through, is the result. An invoker without a problem is logged and gives
// no result.
class ProblemStatusGameEffect : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  virtual ProblemStatus EndingStatus() const = 0;
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
