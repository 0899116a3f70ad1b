#pragma once

#include <cstdint>

#include "framework/entities/controllers/EntityController.h"

namespace core {

class StatComponent;

// The part of a modifier entity that changes the target stat. Modifiers of a stat are applied by
// ascending OrderKey.
class ModifierLogicController : public EntityController {
 public:
  virtual void ModifyStat(StatComponent& stat) = 0;
  virtual std::int32_t OrderKey() = 0;
};

}  // namespace core
