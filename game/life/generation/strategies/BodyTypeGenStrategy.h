#pragma once

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the creature a uniformly random body type of those available to its race; Unknown without one.
class BodyTypeGenStrategy final : public GenerationStrategy {
 public:
  std::vector<core::TypeAlias> RequiredComponents() const override { return {core::TypeAlias::RaceComponent}; }

 protected:
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
};

}  // namespace project
