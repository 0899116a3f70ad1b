/*
 * Applies one addition or multiplication to the base, minimum or maximum of a stat on the target
 * and reports the change. OnCalculate first settles whether statAlias names a float or an int
 * stat, then hands over to FloatOnCalculate or IntOnCalculate, which scale the amount, fetch or
 * add the stat, compute, restrict and write. The two paths mirror each other, with the int one
 * working in 64 bits and saturating to int32. Subclasses hook in by overriding FloatValue and
 * IntValue for the amount, or the two calculate methods for further work on the change.
 */
#include "game/events/effects/stat/StatGameEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/foundation/registry/RestrictAlias.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/IntStat.h"
#include "framework/ui/text/Glyphs.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Hero.h"
#include "game/life/skills/Skill.h"
#include "game/life/skills/SkillsManager.h"
#include "game/events/effects/HeroBuffsModifiers.h"
#include "platform/core/Log.h"

namespace project {

namespace {

constexpr std::string_view SomethingWentWrong = "Something went wrong";

// Not std::clamp, whose result is undefined when designers set the minimum above the maximum.
template <typename T>
T Restricted(T value, RestrictResultValueType type, T min, T max) {
  // With min 0 and max 10, a value of 12 stays 12 under None and Min and becomes 10 under Max and
  // Both. Both tests the minimum first, so it wins over a smaller maximum: min 10 and max 5 turn 7
  // into 10.
  switch (type) {
    case RestrictResultValueType::Min: return std::max(value, min);
    case RestrictResultValueType::Max: return std::min(value, max);
    case RestrictResultValueType::Both: return value < min ? min : (value > max ? max : value);
    default: return value;
  }
}

bool Contains(const std::vector<core::TypeAlias>& aliases, core::TypeAlias alias) {
  return std::find(aliases.begin(), aliases.end(), alias) != aliases.end();
}

// Casting NaN or an out-of-range double to int is undefined behaviour, so these cases are answered
// before the cast. The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int32_t TruncatedToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Int arithmetic in 64 bits, held to the int32 range, so a large product cannot wrap.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Without a hero the level is 0, which turns a skill-based amount into 0 before any buffs.
std::int32_t HeroSkillLevel(const std::string& skillId) {
  const auto hero = GameManagers::Find<Hero>();
  return hero ? hero->GetSkillLevel(skillId) : 0;
}

template <class TStat>
std::shared_ptr<TStat> StatOn(core::Entity& entity, core::TypeAlias alias) {
  // Must be read before GetOrAddComponent; afterwards a component added just now could not be told
  // from one that was there already.
  const bool present = entity.HasInstanceComponent(alias);
  core::ComponentPtr component;
  try {
    component = entity.GetOrAddComponent(alias);
  } catch (const std::exception&) {
    component = nullptr;
  }
  // The cast passes null through, so a failed add and a component of another class meet in the one
  // check below.
  auto stat = std::dynamic_pointer_cast<TStat>(component);
  if (!stat) {
    platform::Log::Error(SomethingWentWrong);
    return nullptr;
  }
  // A stat added here is attached as a created one, so its owner's modifiers and watchers see it.
  if (!present) stat->OnAfterCreated(entity);
  return stat;
}

}  // namespace

void StatGameEffect::SetStatType() {
  // The float list is searched first, so it would decide for an alias found in both.
  if (Contains(core::RestrictAlias::FloatStatAliases(), statAlias)) {
    statType = core::TypeAlias::FloatStat;
  } else if (Contains(core::RestrictAlias::IntStatAliases(), statAlias)) {
    statType = core::TypeAlias::IntStat;
  } else {
    platform::Log::Error(SomethingWentWrong);
    statType = core::TypeAlias::None;
  }
}

std::vector<core::TypeAlias> StatGameEffect::GetAliases() {
  std::vector<core::TypeAlias> aliases = core::RestrictAlias::FloatStatAliases();
  const auto& ints = core::RestrictAlias::IntStatAliases();
  aliases.insert(aliases.end(), ints.begin(), ints.end());
  return aliases;
}

std::string StatGameEffect::GetIconText() const { return core::Glyphs::GetGlyphByTypeAlias(statAlias); }

// The part is named only for Min and Max; a change of the base shows the bare stat name. Without
// the shared words the text is empty.
std::string StatGameEffect::GetVerbalText() const {
  const auto keys = SharedWords::Keys();
  if (!keys) return {};
  std::string text = keys->GetTextByTypeAlias(statAlias);
  if (statTargetValue == StatTargetValue::Min) text += " (" + keys->Min() + ")";
  if (statTargetValue == StatTargetValue::Max) text += " (" + keys->Max() + ")";
  return text;
}

// A statType that is already FloatStat or IntStat, whether computed earlier or read from the data,
// is kept without comparing it to statAlias. Code that changes statAlias later has to call
// SetStatType itself.
bool StatGameEffect::KnowsStatType() {
  if (statType != core::TypeAlias::IntStat && statType != core::TypeAlias::FloatStat) SetStatType();
  return statType == core::TypeAlias::IntStat || statType == core::TypeAlias::FloatStat;
}

// Previews the amount before the skill level, the hero's buffs and the bounds are applied. For a
// skill-based effect the skill's name is appended as a factor, so an amount of 2 reads as the text
// for 2, then " x " and the name.
std::string StatGameEffect::ExpectedResultText() {
  if (!KnowsStatType()) return "???";
  std::string text = statType == core::TypeAlias::IntStat ? GetNumericResultText(static_cast<float>(IntValue()))
                                                          : GetNumericResultText(FloatValue());
  if (isHeroSkillBased) {
    const auto skills = GameManagers::Find<SkillsManager>();
    const auto skill = skills ? skills->GetElementById(skillId) : nullptr;
    text += " x " + (skill ? skill->Name() : skillId);
  }
  return text;
}

std::vector<std::shared_ptr<GameEffectResult>> StatGameEffect::OnCalculate() {
  if (!KnowsStatType()) {
    platform::Log::Error(SomethingWentWrong);
    return GameEffectResult::Fail();
  }
  // The int change is carried as a float as well, because ResultText reads the payload of both
  // kinds as a float.
  const float change = statType == core::TypeAlias::IntStat ? static_cast<float>(IntOnCalculate()) : FloatOnCalculate();
  // Zero also comes back for a missing target or a stat that could not be fetched, so these cases
  // end in the empty result, not in Fail.
  if (change == 0) return GameEffectExtensions::GetEmptyResult(*this);
  return GameEffectExtensions::GetResult(*this, change);
}

// The order matters: the skill level multiplies first and the buffs then work on the product. With
// a value of 2 and a level of 3 the buffs receive 6. They are asked only when there is a target
// and the invoker is a GameEventInstance.
float StatGameEffect::ScaledFloatAmount() const {
  float amount = FloatValue();
  if (isHeroSkillBased) amount *= static_cast<float>(HeroSkillLevel(skillId));
  const auto target = Target();
  const auto from = Invoker();
  if (target && from && from->Type() == core::TypeAlias::GameEventInstance)
    amount = HeroBuffsModifiers::ModifyGameEffectValue(target->Type(), statAlias, amount);
  return amount;
}

// Follows the float version step by step, but saturates the skill product and truncates what the
// buffs return: an amount of 5 that they raise to 7.5 counts as 7.
std::int32_t StatGameEffect::ScaledIntAmount() const {
  std::int32_t amount = IntValue();
  if (isHeroSkillBased) amount = Saturated(static_cast<std::int64_t>(amount) * HeroSkillLevel(skillId));
  const auto target = Target();
  const auto from = Invoker();
  if (target && from && from->Type() == core::TypeAlias::GameEventInstance)
    amount = TruncatedToInt(HeroBuffsModifiers::ModifyGameEffectValue(target->Type(), statAlias, static_cast<float>(amount)));
  return amount;
}

std::shared_ptr<core::FloatStat> StatGameEffect::FloatStatOf(core::Entity& entity) const { return StatOn<core::FloatStat>(entity, statAlias); }
std::shared_ptr<core::IntStat> StatGameEffect::IntStatOf(core::Entity& entity) const { return StatOn<core::IntStat>(entity, statAlias); }

// Base is the default branch here and in WritePart, so a value outside the enum reads and writes
// the same part. The four switches have to stay in step, or a change would be computed from one
// part and stored in another.
float StatGameEffect::ReadPart(const core::FloatStat& stat) const {
  switch (statTargetValue) {
    case StatTargetValue::Min:
      return stat.Min();
    case StatTargetValue::Max:
      return stat.Max();
    default:
      return stat.Base();
  }
}

std::int32_t StatGameEffect::ReadPart(const core::IntStat& stat) const {
  switch (statTargetValue) {
    case StatTargetValue::Min:
      return stat.Min();
    case StatTargetValue::Max:
      return stat.Max();
    default:
      return stat.Base();
  }
}

void StatGameEffect::WritePart(core::FloatStat& stat, float value) const {
  switch (statTargetValue) {
    case StatTargetValue::Min:
      stat.SetMin(value);
      break;
    case StatTargetValue::Max:
      stat.SetMax(value);
      break;
    default:
      stat.SetBase(value);
  }
}

void StatGameEffect::WritePart(core::IntStat& stat, std::int32_t value) const {
  switch (statTargetValue) {
    case StatTargetValue::Min:
      stat.SetMin(value);
      break;
    case StatTargetValue::Max:
      stat.SetMax(value);
      break;
    default:
      stat.SetBase(value);
  }
}

// Example: a base of 10 multiplied by 1.5 gives 15, a Max bound of 12 cuts it to 12, and the
// returned change is 2.
float StatGameEffect::FloatOnCalculate() {
  const auto target = Target();
  if (!target) return 0;
  const float amount = ScaledFloatAmount();
  const auto stat = FloatStatOf(*target);
  if (!stat) return 0;
  const float current = ReadPart(*stat);
  float next = mathOperation == MathOperation::Multiply ? current * amount : current + amount;
  // The bounds apply to the new value, not to the amount, so they can turn the change around: 20
  // plus 1 under a Max of 15 gives 15, a change of -5.
  next = Restricted(next, restrictType, floatMinResult, floatMaxResult);
  const float old = ReadPart(*stat);
  WritePart(*stat, next);
  return next - old;
}

std::int32_t StatGameEffect::IntOnCalculate() {
  const auto target = Target();
  if (!target) return 0;
  const std::int32_t amount = ScaledIntAmount();
  const auto stat = IntStatOf(*target);
  if (!stat) return 0;
  const std::int64_t current = ReadPart(*stat);
  // The sum or product of two int32 values fits in 64 bits, so only the narrowing needs care:
  // 2,000,000 times 2,000 ends at 2,147,483,647.
  std::int32_t next = Saturated(mathOperation == MathOperation::Multiply ? current * amount : current + amount);
  next = Restricted(next, restrictType, intMinResult, intMaxResult);
  const std::int32_t old = ReadPart(*stat);
  WritePart(*stat, next);
  // The difference of two int32 values can leave the range as well, for example from
  // -2,000,000,000 to 2,000,000,000, so it is widened and saturated too.
  return Saturated(static_cast<std::int64_t>(next) - old);
}

void StatGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (!Contains(core::RestrictAlias::FloatStatAliases(), statAlias) && !Contains(core::RestrictAlias::IntStatAliases(), statAlias))
    problems.push_back("statAlias " + std::to_string(static_cast<int>(statAlias)) + " is no float or int stat");
  // Both pairs are checked whatever the kind of the stat, so the pair that is not used must be in
  // order too; left at its defaults of 0 and 0 it passes.
  if (restrictType == RestrictResultValueType::Both && (floatMinResult > floatMaxResult || intMinResult > intMaxResult))
    problems.push_back("a minimum result above its maximum");
}

void StatGameEffect::VisitEffectFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("statAlias", statAlias);
  visitor.Field("statTargetValue", statTargetValue);
  visitor.Field("statType", statType);
  visitor.Field("mathOperation", mathOperation);
  visitor.Field("floatValue", floatValue);
  visitor.Field("intValue", intValue);
  visitor.Field("restrictType", restrictType);
  visitor.Field("floatMinResult", floatMinResult);
  visitor.Field("floatMaxResult", floatMaxResult);
  visitor.Field("intMinResult", intMinResult);
  visitor.Field("intMaxResult", intMaxResult);
  visitor.Field("isHeroSkillBased", isHeroSkillBased);
  visitor.Field("skillId", skillId);
}

}  // namespace project
