/*
 * Passes a stat change through the one installed source, which all callers share.
 */
#include "game/events/effects/HeroBuffsModifiers.h"

namespace project {

namespace {

HeroBuffsModifiers::Source& Installed() {
  static HeroBuffsModifiers::Source source;
  return source;
}

}  // namespace

void HeroBuffsModifiers::SetSource(Source source) { Installed() = std::move(source); }

float HeroBuffsModifiers::ModifyGameEffectValue(core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value) {
  const Source& source = Installed();
  // An empty function, whether never set or set to remove the source, must not be called, as that
  // would throw.
  return source ? source(targetAlias, targetComponentAlias, value) : value;
}

}  // namespace project
