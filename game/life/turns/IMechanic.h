#pragma once

#include "framework/entities/controllers/IEntityController.h"

namespace project {

// A mechanic the turn cycle switches on and off by the hero's age; IMechanicExtensions keeps the flag.
class IMechanic : public virtual core::IEntityController {
 public:
  virtual void OnActivated() = 0;
  virtual void OnDeactivated() = 0;
};

}  // namespace project
