/*
 * Computes one term of a chance in two steps: find the entity the term is about, then multiply a
 * stat part or a skill level by the rate, or return the rate alone. A stat term sorts its alias
 * into float or int, takes the component from the entity and reads the chosen part of it. Whatever
 * cannot be found makes the term 0, so a sum of terms goes on without it.
 */
#include "game/events/outcomes/Probability.h"

#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/registry/RestrictAlias.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/IntStat.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/outcomes/ChanceRoll.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Creature.h"
#include "game/life/creatures/Hero.h"
#include "platform/core/Log.h"

namespace project {

namespace {

constexpr std::string_view SomethingWentWrong = "Something went wrong";

bool Contains(const std::vector<core::TypeAlias>& aliases, core::TypeAlias alias) {
  return std::find(aliases.begin(), aliases.end(), alias) != aliases.end();
}

// The stat the entity holds under the alias, added with its defaults (and attached) when missing.
core::ComponentPtr StatComponent(core::Entity& entity, core::TypeAlias alias) {
  // Read before GetOrAddComponent, since afterwards the component is there either way and a new
  // one could not be told from an old one.
  const bool present = entity.HasInstanceComponent(alias);
  core::ComponentPtr component;
  // An exception while adding becomes null, which StatValue logs and counts as 0.
  try {
    component = entity.GetOrAddComponent(alias);
  } catch (const std::exception&) {
    return nullptr;
  }
  // The callback runs only for a component added just now; one that was already present does not
  // get it a second time.
  if (const auto created = std::dynamic_pointer_cast<core::IOnAfterCreatedCallbackReceiver>(component); created && !present)
    created->OnAfterCreated(entity);
  return component;
}

// Shared by float and int stats. The caller passes the current value, which is what Base returns,
// while Min and Max are asked of the stat.
template <class TStat, class TValue>
float Part(const TStat& stat, StatTargetValue part, TValue current) {
  switch (part) {
    case StatTargetValue::Base:
      return static_cast<float>(current);
    case StatTargetValue::Min:
      return static_cast<float>(stat.Min());
    case StatTargetValue::Max:
      return static_cast<float>(stat.Max());
  }
  // Reached only by a value outside the enum's three cases, such as a bad number from data.
  return 0;
}

}  // namespace

// Null for an alias other than Target or Hero, for a missing invoker and for a missing hero;
// CalculateProbability handles them all alike.
core::EntityPtr Probability::Entity(const core::EntityPtr& invoker) const {
  if (targetAlias == core::TypeAlias::Target) return invoker ? core::EntityReferenceUtility::GetRef(*invoker, core::TypeAlias::Target) : nullptr;
  if (targetAlias == core::TypeAlias::Hero) {
    const auto hero = GameManagers::Find<Hero>();
    return hero ? hero->GetEntity() : nullptr;
  }
  return nullptr;
}

float Probability::CalculateProbability(const core::EntityPtr& invoker) {
  const core::EntityPtr entity = Entity(invoker);
  // The entity is required even for a plain rate: a hero term with rate 0.3 gives 0 while there is
  // no hero.
  if (!entity) {
    platform::Log::Error(SomethingWentWrong);
    return 0;
  }
  // A stat at 40 with a rate of 0.01 gives 0.4. Tested before the skill flag, so the stat wins
  // when both are set.
  if (isStatBased) return StatValue(*entity) * rate;
  if (isSkillBased) {
    // Skill levels belong to the creature controller, so an entity whose main controller is no
    // Creature gives 0.
    const auto creature = std::dynamic_pointer_cast<Creature>(core::EntityBindingsUtility::ExistingMainController(*entity));
    return creature ? static_cast<float>(creature->GetSkillLevel(skillId)) * rate : 0;
  }
  return rate;
}

float Probability::StatValue(core::Entity& entity) {
  // Worked out again on each call, so statType follows a changed statAlias. This write is why the
  // calculation is not const.
  if (Contains(core::RestrictAlias::FloatStatAliases(), statAlias))
    statType = core::TypeAlias::FloatStat;
  else if (Contains(core::RestrictAlias::IntStatAliases(), statAlias))
    statType = core::TypeAlias::IntStat;
  else
    statType = core::TypeAlias::None;
  if (statType == core::TypeAlias::None) {
    platform::Log::Error(SomethingWentWrong);
    return 0;
  }
  const core::ComponentPtr component = StatComponent(entity, statAlias);
  // The component's real class decides how it is read; statType only rules out aliases that are in
  // neither list.
  if (const auto floatStat = std::dynamic_pointer_cast<core::FloatStat>(component))
    return Part(*floatStat, statTargetValue, floatStat->Current());
  if (const auto intStat = std::dynamic_pointer_cast<core::IntStat>(component)) return Part(*intStat, statTargetValue, intStat->Current());
  platform::Log::Error(SomethingWentWrong);
  return 0;
}

void Probability::CheckData(std::vector<std::string>& problems) const {
  if (targetAlias != core::TypeAlias::Hero && targetAlias != core::TypeAlias::Target)
    problems.push_back("a probability reads neither the hero nor the target");
  if (isStatBased && !Contains(GetAliases(), statAlias))
    problems.push_back("a probability reads " + std::to_string(static_cast<int>(statAlias)) + ", which is no float or int stat");
  // A plain rate is itself a chance and must lie within 0 to 1. A rate that multiplies a stat or
  // level may exceed 1, and the negated test below also catches NaN.
  if (!isStatBased && !isSkillBased)
    ChanceRoll::CheckChance("rate", rate, problems);
  else if (!(rate >= 0))
    problems.push_back("rate " + std::to_string(rate) + " is below 0");
}

std::vector<core::TypeAlias> Probability::GetAliases() { return StatGameEffect::GetAliases(); }

// statType is left out because it is derived from statAlias.
void Probability::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("targetAlias", targetAlias);
  visitor.Field("rate", rate);
  visitor.Field("isStatBased", isStatBased);
  visitor.Field("statAlias", statAlias);
  visitor.Field("statTargetValue", statTargetValue);
  visitor.Field("isSkillBased", isSkillBased);
  visitor.Field("skillId", skillId);
}

}  // namespace project
