#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"
#include "game/life/relations/RelationInfo.h"
#include "platform/core/JsonFields.h"

namespace project {

// Brings between minChars and maxChars new characters into the hero's life, each drawn by weight
// from infos and related to the hero as its entry says; one result per character. The target is not used.
class CharacterGameEffect final : public GameEffect {
 public:
  // A candidate of the draw.
  class RelationAndWeightInfo final : public platform::JsonFields {
   public:
    RelationInfo relationInfo;
    std::int32_t weight = 1;

   protected:
    void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
      visitor.Field("relationInfo", relationInfo);
      visitor.Field("weight", weight);
    }
  };

  std::int32_t minChars = 0;
  std::int32_t maxChars = 0;
  std::vector<RelationAndWeightInfo> infos;

  bool DontSpecifyTarget() const override { return true; }
  // The NPC glyph, the character's full name and its relation's name, from the payload
  // {"characterName": ..., "relationName": ...}.
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  // A character that is not made is logged by the registry and skipped.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("minChars", minChars);
    visitor.Field("maxChars", maxChars);
    visitor.Field("infos", infos);
  }
};

}  // namespace project
