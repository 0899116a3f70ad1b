/*
 * Settles a stat's maximum, then its minimum, then its base, an order that matters because the
 * minimum may copy the maximum and the base may copy either. OnGenerate fetches the target stat
 * and hands it to Generate in its float or int form. Fixed and drawn values are worked out as
 * floats and pass through GeneratedStat::Stored before they reach the stat. The rules around the
 * hero read the same field of the hero's stat with the same alias.
 */
#include "game/life/generation/strategies/StatGenStrategy.h"

#include <optional>

#include "game/life/creatures/HeroEntity.h"
#include "game/life/generation/GeneratedStat.h"
#include "game/life/generation/GenerationDraws.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// The hero's stat of the same alias and kind, added to the hero when missing.
template <class TStat>
std::shared_ptr<TStat> HeroStat(core::TypeAlias alias) {
  const auto hero = HeroEntity::Find();
  // A component of another kind casts to null, so AroundHero treats it just like a missing hero.
  return hero ? std::dynamic_pointer_cast<TStat>(GeneratedStat::On(*hero, alias)) : nullptr;
}

// A draw in [h - less, h + more] around the hero's value read by the reader; nothing without a hero.
template <class TStat, class Read>
std::optional<float> AroundHero(core::TypeAlias alias, float less, float more, Read read) {
  const auto hero = HeroStat<TStat>(alias);
  if (!hero) return std::nullopt;
  const float h = static_cast<float>(read(*hero));
  // The two margins are independent: a hero value of 50 with less = 10 and more = 5 gives a draw
  // from 40 to 55.
  return GenerationDraws::FloatInclusive(h - less, h + more);
}

}  // namespace

// In each of the three parts an empty optional means there is no number to store, either because
// no hero value was found or because the rule has already copied a field itself. The field then
// keeps what it holds at that point.
template <class TStat>
void StatGenStrategy::Generate(TStat& stat) const {
  if (setMax) {
    std::optional<float> value;
    switch (maxRule) {
      case MaxRule::Direct: value = directMax; break;
      case MaxRule::Random: value = GenerationDraws::FloatInclusive(minimalMax, maximalMax); break;
      case MaxRule::FromHero:
        value = AroundHero<TStat>(targetStatAlias, lessThenHeroMax, moreThenHeroMax, [](const TStat& hero) { return hero.max; });
        break;
    }
    if (value) stat.max = GeneratedStat::Stored<TStat>(*value);
    // Clamping is switched on even when no new maximum was found; the stat's existing maximum then
    // becomes the limit.
    stat.clampMax = true;
  }
  if (setMin) {
    std::optional<float> value;
    switch (minRule) {
      case MinRule::Direct: value = directMin; break;
      case MinRule::Random: value = GenerationDraws::FloatInclusive(minimalMin, maximalMin); break;
      case MinRule::FromHero:
        value = AroundHero<TStat>(targetStatAlias, lessThenHeroMin, moreThenHeroMin, [](const TStat& hero) { return hero.min; });
        break;
      // Copies within the stat's own type, with no detour through float, and leaves value empty so
      // that the store after the switch does not overwrite it.
      case MinRule::SameAsMax: stat.min = stat.max; break;
    }
    if (value) stat.min = GeneratedStat::Stored<TStat>(*value);
    // The maximum wins over the minimum: a minimum of 30 under a clamped maximum of 20 is stored
    // as 20. The flag may have been on before this step, so this can apply with setMax off.
    if (stat.clampMax && stat.min > stat.max) stat.min = stat.max;
    stat.clampMin = true;
  }
  std::optional<float> base;
  switch (baseRule) {
    case BaseRule::Direct: base = directBase; break;
    case BaseRule::Random: base = GenerationDraws::FloatInclusive(minimalBase, maximalBase); break;
    case BaseRule::FromHero:
      base = AroundHero<TStat>(targetStatAlias, lessThenHeroBase, moreThenHeroBase, [](const TStat& hero) { return hero.baseValue; });
      break;
    case BaseRule::SameAsMax: stat.baseValue = stat.max; break;
    case BaseRule::SameAsMin: stat.baseValue = stat.min; break;
  }
  if (base) stat.baseValue = GeneratedStat::Stored<TStat>(*base);
  // Obeys the stat's own flags rather than setMin and setMax, so limits it already had count too.
  // Between 10 and 40 a base of 55 ends at 40. The maximum is applied last and decides if the
  // limits cross.
  if (stat.clampMin && stat.baseValue < stat.min) stat.baseValue = stat.min;
  if (stat.clampMax && stat.baseValue > stat.max) stat.baseValue = stat.max;
}

void StatGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const core::ComponentPtr component = GeneratedStat::On(entity, targetStatAlias);
  // Generate is a template defined in this file and instantiated by these two calls; another kind
  // of stat would need its own branch here.
  if (const auto floatStat = std::dynamic_pointer_cast<core::FloatStat>(component))
    Generate(*floatStat);
  else if (const auto intStat = std::dynamic_pointer_cast<core::IntStat>(component))
    Generate(*intStat);
  else
    platform::Log::Error("Something went wrong.");
}

// A range is tested only if its rule will use it: minimalMax above maximalMax goes unreported
// while setMax is off or maxRule is not Random. The base has no switch, so its rule alone decides.
void StatGenStrategy::CheckData(std::vector<std::string>& problems) const {
  if (!GeneratedStat::IsFloatOrIntStat(targetStatAlias))
    problems.push_back("targetStatAlias " + std::to_string(static_cast<int>(targetStatAlias)) + " is no float or int stat");
  if (setMax && maxRule == MaxRule::Random && minimalMax > maximalMax) problems.push_back("minimalMax above maximalMax");
  if (setMin && minRule == MinRule::Random && minimalMin > maximalMin) problems.push_back("minimalMin above maximalMin");
  if (baseRule == BaseRule::Random && minimalBase > maximalBase) problems.push_back("minimalBase above maximalBase");
}

void StatGenStrategy::VisitRecordFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("targetStatAlias", targetStatAlias);
  visitor.Field("setMax", setMax);
  visitor.Field("maxRule", maxRule);
  visitor.Field("directMax", directMax);
  visitor.Field("minimalMax", minimalMax);
  visitor.Field("maximalMax", maximalMax);
  visitor.Field("moreThenHeroMax", moreThenHeroMax);
  visitor.Field("lessThenHeroMax", lessThenHeroMax);
  visitor.Field("setMin", setMin);
  visitor.Field("minRule", minRule);
  visitor.Field("directMin", directMin);
  visitor.Field("minimalMin", minimalMin);
  visitor.Field("maximalMin", maximalMin);
  visitor.Field("moreThenHeroMin", moreThenHeroMin);
  visitor.Field("lessThenHeroMin", lessThenHeroMin);
  visitor.Field("baseRule", baseRule);
  visitor.Field("directBase", directBase);
  visitor.Field("minimalBase", minimalBase);
  visitor.Field("maximalBase", maximalBase);
  visitor.Field("moreThenHeroBase", moreThenHeroBase);
  visitor.Field("lessThenHeroBase", lessThenHeroBase);
}

}  // namespace project
