#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Gives the target a new pet of the blueprint: "name (breed)" is the result. A pet the target cannot
// take (at its number of pets) is removed again and gives no result.
class PetGameEffect final : public GameEffect {
 public:
  std::string petId;

  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("petId", petId); }
};

}  // namespace project
