#pragma once

#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"

namespace project {

// Makes the target stand in another relation to the hero (a friend becomes a spouse ...).
class RelationGameEffect final : public GameEffect {
 public:
  std::string relationId;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override { return result.Result<std::string>(); }
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  // The payload is the kind's name for the target's gender. A target that is no creature, or the hero
  // itself, changes nothing and shows nothing.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("relationId", relationId); }
};

}  // namespace project
