#pragma once

#include "game/life/social/SexOrientation.h"
#include "game/life/generation/strategies/RandomGenStrategy.h"

namespace project {

// Gives the creature its sexual orientation by weight.
class SexOrientationGenStrategy final : public RandomGenStrategy<SexOrientation> {
 protected:
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
};

}  // namespace project
