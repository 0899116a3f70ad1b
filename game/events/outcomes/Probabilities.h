#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "game/events/outcomes/Probability.h"
#include "platform/core/JsonFields.h"

namespace project {

// A chance made of terms, rolled once.
class Probabilities final : public platform::JsonFields {
 public:
  std::vector<Probability> probabilities;

  // The sum of the terms (logged), then one draw in [0, 1): success when the draw is at most the sum.
  bool RollProbability(const core::EntityPtr& invoker);
  void CheckData(std::vector<std::string>& problems) const;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("probabilities", probabilities); }
};

}  // namespace project
