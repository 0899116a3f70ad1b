#pragma once

#include <cstdint>
#include <vector>

#include "game/events/effects/GameEffect.h"

namespace project {

// Lifts the target's strongest curses of the listed levels, at most numberOfCursesToRemove of them:
// highest level first, equal levels in the order they were applied, all chosen before the first is
// lifted. One result per curse with its name; none for a target without applied buffs.
class RandomCurseRemoveGameEffect final : public GameEffect {
 public:
  std::vector<std::int32_t> curseLevelsToRemove;
  std::int32_t numberOfCursesToRemove = 0;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("curseLevelsToRemove", curseLevelsToRemove);
    visitor.Field("numberOfCursesToRemove", numberOfCursesToRemove);
  }
};

}  // namespace project
