#pragma once

#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"

namespace project {

// Ends the job that the target (the hero's retirement event) carries under Job as retired; the payload is the vacancy's name.
class JobRetireGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  // Aimed elsewhere than at the event (Invoker), the effect finds no job.
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
