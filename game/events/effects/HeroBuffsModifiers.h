#pragma once

#include <functional>

#include "framework/foundation/registry/TypeAlias.h"

namespace project {

// The hero's applied buffs as they scale the stat effects of game events
// (GameEffectModifier::ModifyGameEffectValue over them), installed by the buffs while the hero has
// them; without a source a value stays as it is.
class HeroBuffsModifiers {
 public:
  using Source = std::function<float(core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value)>;

  static void SetSource(Source source);
  static float ModifyGameEffectValue(core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value);
};

}  // namespace project
