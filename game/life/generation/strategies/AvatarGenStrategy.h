#pragma once

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the creature a uniformly random avatar set of those offered to its race and gender.
class AvatarGenStrategy final : public GenerationStrategy {
 public:
  std::vector<core::TypeAlias> RequiredComponents() const override {
    return {core::TypeAlias::RaceComponent, core::TypeAlias::GenderComponent};
  }

 protected:
  // Without a matching set the avatar stays as it is.
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
};

}  // namespace project
