#pragma once

#include <vector>

#include "framework/entities/core/Entity.h"
#include "game/events/effects/Multiplicator.h"
#include "platform/core/JsonFields.h"

namespace project {

// Multipliers of a salary, of which the best passing one counts.
class MultiplicatorsSet final : public platform::JsonFields {
 public:
  // 1 for a target that is not the hero; else the largest multiplier whose restrictions all pass in
  // full mode, 1 when none passes.
  float GetMultiplier(const core::Entity& target) const;

  std::vector<Multiplicator> multiplicators;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("multiplicators", multiplicators); }
};

}  // namespace project
