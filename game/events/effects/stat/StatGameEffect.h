#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/effects/GameEffect.h"
#include "game/events/effects/stat/MathOperation.h"
#include "game/events/effects/stat/RestrictResultValueType.h"
#include "game/events/effects/stat/StatTargetValue.h"

namespace core {
class FloatStat;
class IntStat;
}  // namespace core

namespace project {

// Adds to or multiplies one part of one stat of the target, optionally scaled by the hero's level in a
// skill and, for effects of game events, by the hero's buffs, and optionally bounded. The change
// reported is the one asked for, before the stat's own clamp.
class StatGameEffect : public GameEffect {
 public:
  core::TypeAlias statAlias = core::TypeAlias::None;
  StatTargetValue statTargetValue = StatTargetValue::Base;
  // FloatStat or IntStat once worked out from statAlias; None until then.
  core::TypeAlias statType = core::TypeAlias::None;
  MathOperation mathOperation = MathOperation::Add;
  float floatValue = 0;
  std::int32_t intValue = 0;
  RestrictResultValueType restrictType = RestrictResultValueType::None;
  float floatMinResult = 0;
  float floatMaxResult = 0;
  std::int32_t intMinResult = 0;
  std::int32_t intMaxResult = 0;
  bool isHeroSkillBased = false;
  std::string skillId;

  // FloatStat when statAlias is a float stat, IntStat when an int stat, else None with an error.
  void SetStatType();
  // The designer's choice list: the float stat aliases, then the int ones.
  static std::vector<core::TypeAlias> GetAliases();
  std::string GetIconText() const;
  std::string GetVerbalText() const;

  virtual float FloatValue() const { return floatValue; }
  virtual std::int32_t IntValue() const { return intValue; }
  virtual float FloatOnCalculate();
  virtual std::int32_t IntOnCalculate();

  std::string ExpectedIconText() override { return GetIconText(); }
  std::string ExpectedVerbalText() override { return GetVerbalText(); }
  std::string ExpectedResultText() override;
  std::string IconText(const GameEffectResult&) override { return GetIconText(); }
  std::string VerbalText(const GameEffectResult&) override { return GetVerbalText(); }
  void CheckData(std::vector<std::string>& problems) const override;
  std::string ResultText(const GameEffectResult& result) override { return GetNumericResultText(result.Result<float>()); }

 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override;

  // The amount after the hero's skill and, for a game event's invoker, the hero's buffs.
  float ScaledFloatAmount() const;
  std::int32_t ScaledIntAmount() const;
  // The entity's stat under statAlias, added with its defaults when missing; nothing when it is not
  // of the kind (logged).
  std::shared_ptr<core::FloatStat> FloatStatOf(core::Entity& entity) const;
  std::shared_ptr<core::IntStat> IntStatOf(core::Entity& entity) const;
  float ReadPart(const core::FloatStat& stat) const;
  std::int32_t ReadPart(const core::IntStat& stat) const;
  void WritePart(core::FloatStat& stat, float value) const;
  void WritePart(core::IntStat& stat, std::int32_t value) const;

 private:
  // Works the stat type out when it is still None; false when it cannot be.
  bool KnowsStatType();
};

}  // namespace project
