#pragma once

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Names the creature from the name lists of its race and gender: a first name, then a family name
// whose form follows the gender.
class NameGenStrategy final : public GenerationStrategy {
 public:
  std::vector<core::TypeAlias> RequiredComponents() const override {
    return {core::TypeAlias::RaceComponent, core::TypeAlias::GenderComponent};
  }

 protected:
  // Without lists for the race the name and the pair are left empty.
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
};

}  // namespace project
