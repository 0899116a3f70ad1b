#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Gives the target another race.
class RaceGameEffect final : public GameEffect {
 public:
  std::string raceId;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override { return result.Result<std::string>(); }
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  // The payload is the race's name ("" for a race the catalog lacks).
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("raceId", raceId); }
};

}  // namespace project
