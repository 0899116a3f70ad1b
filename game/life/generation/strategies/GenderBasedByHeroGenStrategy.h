#pragma once

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the creature the hero's gender, or the other one: Female for a male hero, else Male.
class GenderBasedByHeroGenStrategy final : public GenerationStrategy {
 public:
  bool sameAsHero = false;

 protected:
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("sameAsHero", sameAsHero); }
};

}  // namespace project
