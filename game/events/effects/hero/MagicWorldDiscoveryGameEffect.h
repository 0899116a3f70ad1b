#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// Opens (or closes) the magic world to the hero, whatever the target.
class MagicWorldDiscoveryGameEffect final : public GameEffect {
 public:
  bool isDiscover = false;

  std::string IconText(const GameEffectResult& result) override;
  // The magic world's word, struck through when the world was closed.
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult& result) override;

 protected:
  // Without a hero: "Something went wrong" and nothing changes.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("isDiscover", isDiscover); }
};

}  // namespace project
