#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"
#include "platform/core/JsonFields.h"

namespace project {

// Puts between minItems and maxItems random catalog items, picked by weight, into the hero's
// inventory; one result per item with its name. The target is not used.
class ItemGameEffect final : public GameEffect {
 public:
  // A candidate of the pick.
  class ItemInfo final : public platform::JsonFields {
   public:
    std::string itemId;
    std::int32_t weight = 1;

   protected:
    void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
      visitor.Field("itemId", itemId);
      visitor.Field("weight", weight);
    }
  };

  std::int32_t minItems = 0;
  std::int32_t maxItems = 0;
  std::vector<ItemInfo> infos;

  bool DontSpecifyTarget() const override { return true; }
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return ""; }
  void CheckData(std::vector<std::string>& problems) const override;

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("minItems", minItems);
    visitor.Field("maxItems", maxItems);
    visitor.Field("infos", infos);
  }
};

}  // namespace project
