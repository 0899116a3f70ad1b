#pragma once

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when the target (the hero) may take one more living pet (PetsController::CanAddPet): an event
// that gives a pet is offered only below the cap.
class CanAddPetPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;
};

}  // namespace project
