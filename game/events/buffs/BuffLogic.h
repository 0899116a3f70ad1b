#pragma once

#include "framework/entities/controllers/EntityController.h"
#include "game/life/ITurnBased.h"

namespace project {

// The work a buff does while applied, a controller on the buff's entity named by its blueprint.
class BuffLogic : public core::EntityController, public ITurnBased {
 public:
  virtual void StartApplying() = 0;
  virtual void StopApplying() = 0;
};

}  // namespace project
