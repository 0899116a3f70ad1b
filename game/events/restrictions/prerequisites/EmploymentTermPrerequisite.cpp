/*
 * Compares the target's tenure with the two bounds, fetching the component through GetOrAdd.
 */
#include "game/events/restrictions/prerequisites/EmploymentTermPrerequisite.h"

#include "game/life/creatures/TenureComponent.h"

namespace project {

bool EmploymentTermPrerequisite::IsAcceptable(core::Entity& target) {
  const std::int32_t tenure = target.GetOrAdd<TenureComponent>()->tenure;
  return min <= tenure && tenure <= max;
}

}  // namespace project
