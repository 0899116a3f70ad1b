/*
 * Leaves the cap to the target's PetsController; a target without that controller fails.
 */
#include "game/events/restrictions/prerequisites/CanAddPetPrerequisite.h"

#include "framework/entities/core/Entity.h"
#include "game/life/pets/PetsController.h"

namespace project {

bool CanAddPetPrerequisite::IsAcceptable(core::Entity& target) {
  const auto pets = target.GetExisting<PetsController>();
  return pets && pets->CanAddPet();
}

}  // namespace project
