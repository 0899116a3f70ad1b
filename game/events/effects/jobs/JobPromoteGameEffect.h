#pragma once

#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"

namespace project {

// Moves the worker of the job that the target (the hero's promotion event) carries under Job up to the career's next rung, by force, and ends the old job as promoted; the payload is the new vacancy's name.
class JobPromoteGameEffect final : public GameEffect {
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
