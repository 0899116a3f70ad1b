#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/life/turns/BuffInfo.h"
#include "game/life/turns/GameEffectInfo.h"
#include "platform/core/JsonFields.h"

namespace project {

// A creature's game effects and buffs by age; designer data of its blueprint, never written.
class TurnSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::TurnSettings;
  static constexpr bool ReadOnly = true;

  TurnSettings() = default;
  explicit TurnSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The buffs of entries for exactly this age, in list order.
  std::vector<std::string> GetStartBuffs(std::int32_t age) const;
  // The effects of every entry whose window holds the age, in list order.
  std::vector<std::string> GetStartGameEffects(std::int32_t age) const;

  std::vector<std::string> onCreatedGameEffects;
  std::vector<BuffInfo> onTurnStartBuffs;
  std::vector<GameEffectInfo> onTurnStartGameEffects;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("onCreatedGameEffects", onCreatedGameEffects);
    visitor.Field("onTurnStartBuffs", onTurnStartBuffs);
    visitor.Field("onTurnStartGameEffects", onTurnStartGameEffects);
  }
};

}  // namespace project
