/*
 * Keeps a mechanic's on/off state in a component of its entity and calls the mechanic's hooks only
 * when that state really changes.
 */
#include "game/life/turns/IMechanicExtensions.h"

#include "framework/entities/core/Entity.h"
#include "game/life/turns/ActivatedComponent.h"
#include "game/life/turns/IMechanic.h"
#include "platform/core/Exceptions.h"

namespace project {

namespace {

ActivatedComponent& Flag(const IMechanic& mechanic) {
  const core::EntityPtr& entity = mechanic.GetEntity();
  // The flag lives on the entity, so without one there is nowhere to keep it.
  if (!entity) throw platform::InvalidOperationException("A mechanic without an entity has no activation");
  return *entity->GetOrAdd<ActivatedComponent>();
}

}  // namespace

bool IMechanicExtensions::IsActivated(const IMechanic& mechanic) { return Flag(mechanic).isActivated; }

void IMechanicExtensions::Activate(IMechanic& mechanic) {
  ActivatedComponent& flag = Flag(mechanic);
  // Repeated calls stop here, so the turn cycle can call this every year without running the hook
  // again.
  if (flag.isActivated) return;
  flag.isActivated = true;
  mechanic.OnActivated();
}

void IMechanicExtensions::Deactivate(IMechanic& mechanic) {
  ActivatedComponent& flag = Flag(mechanic);
  if (!flag.isActivated) return;
  flag.isActivated = false;
  mechanic.OnDeactivated();
}

}  // namespace project
