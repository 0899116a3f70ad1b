#pragma once

#include "game/life/creatures/Gender.h"
#include "game/life/generation/strategies/RandomGenStrategy.h"

namespace project {

// Gives the creature its gender by weight.
class GenderGenStrategy final : public RandomGenStrategy<Gender> {
 protected:
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
};

}  // namespace project
