#pragma once

#include <vector>

#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/JsonFields.h"

namespace project {

// How an applied buff scales the stat effects of game events on one stat of one kind of entity.
class GameEffectModifier final : public platform::JsonFields {
 public:
  // Walks the lists in order, each in order; every modifier of the target alias and stat multiplies the
  // value by its positive multiplier while the value is at least 0, else by its negative one, the sign
  // read again before each.
  static float ModifyGameEffectValue(const std::vector<const std::vector<GameEffectModifier>*>& modifierLists,
                                     core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value);

  core::TypeAlias targetAlias = core::TypeAlias::None;
  core::TypeAlias targetComponentAlias = core::TypeAlias::None;
  float positiveMultiplier = 1;
  float negativeMultiplier = 1;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("targetAlias", targetAlias);
    visitor.Field("targetComponentAlias", targetComponentAlias);
    visitor.Field("positiveMultiplier", positiveMultiplier);
    visitor.Field("negativeMultiplier", negativeMultiplier);
  }
};

}  // namespace project
