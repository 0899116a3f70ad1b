/*
 * Lists the buff classes in three registries: runtime types, blueprint component builders, and the
 * effect kinds designers can name. The functions only add entries and do not depend on each other,
 * but a new buff logic, component or effect needs its line in the matching one.
 */
#include "game/events/buffs/BuffsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/events/buffs/BuffSettings.h"
#include "game/events/buffs/BuffSettingsBuilder.h"
#include "game/events/buffs/BuffStatusComponent.h"
#include "game/events/buffs/CurseComponent.h"
#include "game/events/buffs/CurseComponentBuilder.h"
#include "game/events/buffs/DummyBuffLogic.h"
#include "game/events/buffs/GameEffectsBuffLogic.h"
#include "game/events/buffs/StatModifierBuffLogic.h"
#include "game/events/effects/buffs/BuffGameEffect.h"
#include "game/events/effects/buffs/CurseRemoveGameEffect.h"
#include "game/events/effects/buffs/RandomCurseRemoveGameEffect.h"
#include "game/life/records/DesignerKinds.h"

namespace project {

// BuffLogic is abstract and so is not listed; its three concrete logics are.
void RegisterBuffsTypes(core::TypeRegistry& registry) {
  registry.Add<Buff>();
  registry.Add<AppliedBuffsController>();
  registry.Add<DummyBuffLogic>();
  registry.Add<GameEffectsBuffLogic>();
  registry.Add<StatModifierBuffLogic>();
  registry.Add<BuffSettings>();
  registry.Add<BuffStatusComponent>();
  registry.Add<CurseComponent>();
}

// BuffStatusComponent has no builder here because Buff::SetEntity adds it to the entity when it is
// absent.
void RegisterBuffsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<BuffSettingsBuilder>();
  kinds.Add<CurseComponentBuilder>();
}

// The kinds are registered under the given strings, so renaming a class does not change the name
// it is known by.
void RegisterBuffsKinds(DesignerKinds& kinds) {
  kinds.Add<BuffGameEffect>("BuffGameEffect");
  kinds.Add<CurseRemoveGameEffect>("CurseRemoveGameEffect");
  kinds.Add<RandomCurseRemoveGameEffect>("RandomCurseRemoveGameEffect");
}

}  // namespace project
