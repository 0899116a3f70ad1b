#pragma once

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the creature the race of whoever caused its creation.
class RaceFromInvokerGenStrategy final : public GenerationStrategy {
 public:
  bool IsInvokerRequired() const override { return true; }

 protected:
  // Without an invoker, or one without a race, the race stays as it is.
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
};

}  // namespace project
