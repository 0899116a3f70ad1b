#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "game/events/effects/stat/StatTargetValue.h"
#include "platform/core/JsonFields.h"

namespace project {

// One term of a chance: a stat or skill level of the hero or of the invoker's target times a rate,
// or the rate alone.
class Probability final : public platform::JsonFields {
 public:
  // Hero, or Target: the entity the invoker refers to as its target.
  core::TypeAlias targetAlias = core::TypeAlias::Hero;
  float rate = 0;
  bool isStatBased = false;
  core::TypeAlias statAlias = core::TypeAlias::None;
  StatTargetValue statTargetValue = StatTargetValue::Base;
  // FloatStat or IntStat, worked out from statAlias when the term is calculated.
  core::TypeAlias statType = core::TypeAlias::None;
  bool isSkillBased = false;
  std::string skillId;

  // The term's value; 0 with "Something went wrong" in the error log when its entity or stat cannot
  // be found. A term with both flags reads the stat.
  float CalculateProbability(const core::EntityPtr& invoker);
  // The rules of the data: a known entity alias, one of GetAliases for a stat term, a rate not below 0
  // (a chance grows with its stat or skill) and a plain rate within 0 to 1.
  void CheckData(std::vector<std::string>& problems) const;
  // The stats a term may read, the designer's choice list: the float stat aliases, then the int ones
  // (the same list as the stat game effects').
  static std::vector<core::TypeAlias> GetAliases();

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  core::EntityPtr Entity(const core::EntityPtr& invoker) const;
  float StatValue(core::Entity& entity);
};

}  // namespace project
