#pragma once

#include <functional>
#include <string>

#include "framework/entities/core/Entity.h"

namespace project {

// The life mechanics name game effects by asset id (a creature's effects on creation and by age); the
// game effects live a layer above and install how such an effect is calculated. Until then the
// effects are skipped.
class GameEffectsByIdLookup {
 public:
  using Calculator = std::function<void(const std::string& effectId, const core::EntityPtr& invoker)>;

  static void SetCalculator(Calculator calculator);
  // Calculates the effect of the id with the invoker; nothing without a calculator.
  static void Calculate(const std::string& effectId, const core::EntityPtr& invoker);
};

}  // namespace project
