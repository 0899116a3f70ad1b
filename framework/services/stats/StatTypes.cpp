/*
 * Enters the stat, modifier, timer and expiration types in the caller's type registry, and the
 * blueprint builders in the caller's builder kinds. The two functions do not call each other or
 * share state. Registering the types also sets the stat alias lists, which are reached through
 * static calls and so do not belong to the registry passed in.
 */
#include "framework/services/stats/StatTypes.h"

#include "framework/foundation/registry/RestrictAlias.h"
#include "framework/services/expirations/ExpirationController.h"
#include "framework/services/expirations/ExpirationStatusComponent.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "framework/services/modifiers/NumericalModifierLogicController.h"
#include "framework/services/modifiers/NumericalModifierSettingsBuilder.h"
#include "framework/services/modifiers/StatModifier.h"
#include "framework/services/modifiers/TimerModifierLogicController.h"
#include "framework/services/modifiers/TimerModifierSettingsBuilder.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/FloatValueComponent.h"
#include "framework/services/stats/IntMinMax.h"
#include "framework/services/stats/IntStat.h"
#include "framework/services/stats/IntValueComponent.h"
#include "framework/services/stats/StatIdComponentBuilder.h"
#include "framework/services/stats/StringValueComponent.h"
#include "framework/services/time/Timer.h"
#include "framework/services/time/TimersComponent.h"

namespace core {

void RegisterStatTypes(TypeRegistry& registry) {
  // IntStat and FloatStat are not registered themselves; here they serve only as base classes for
  // the tests below.
  registry.Add<FloatValueComponent>();
  registry.Add<IntValueComponent>();
  registry.Add<StringValueComponent>();
  registry.Add<StatIdComponent>();
  registry.Add<IntMinMax>();
  registry.Add<NumericalModifierSettings>();
  registry.Add<TimerModifierSettings>();
  registry.Add<NumericalModifierLogicController>();
  registry.Add<TimerModifierLogicController>();
  registry.Add<ModifiersController>();
  registry.Add<StatModifier>();
  registry.Add<Timer>();
  registry.Add<TimersComponent>();
  registry.Add<ExpirationStatusComponent>();
  registry.Add<ExpirationController>();
  // Each list is given a test by base class, not a fixed set of aliases, so a new concrete stat
  // needs no line of its own here.
  RestrictAlias::SetMembership(RestrictAlias::List::Stats, &RestrictAlias::DerivedFrom<StatComponent>);
  RestrictAlias::SetMembership(RestrictAlias::List::IntStats, &RestrictAlias::DerivedFrom<IntStat>);
  RestrictAlias::SetMembership(RestrictAlias::List::FloatStats, &RestrictAlias::DerivedFrom<FloatStat>);
}

void RegisterStatBuilders(ComponentBuilderKinds& kinds) {
  // The value records, timers and expirations registered above get no builder here.
  kinds.Add<StatIdComponentBuilder>();
  kinds.Add<NumericalModifierSettingsBuilder>();
  kinds.Add<TimerModifierSettingsBuilder>();
}

}  // namespace core
