#pragma once

#include "framework/entities/controllers/EntityController.h"

namespace core {

// What a boost does once activated; a boost blueprint lists one among its initialized controllers.
class BoostLogicController : public EntityController {
 public:
  virtual void StartApplying() = 0;
};

}  // namespace core
