/*
 * Finds the target's main controller and requires a Character with a job; any other kind of
 * controller fails the cast.
 */
#include "game/events/restrictions/prerequisites/JobPrerequisite.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/life/creatures/Character.h"

namespace project {

bool JobPrerequisite::IsAcceptable(core::Entity& target) {
  const auto character = std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::MainController(target));
  return character && character->CurrentJob() != nullptr;
}

}  // namespace project
