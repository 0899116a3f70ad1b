#pragma once

#include <cstdint>

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the creature between minHobbies and maxHobbies distinct hobbies of the hobbies manager's list.
class HobbiesGenStrategy final : public GenerationStrategy {
 public:
  void CheckData(std::vector<std::string>& problems) const override;

  std::int32_t minHobbies = 0;
  std::int32_t maxHobbies = 0;

 protected:
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("minHobbies", minHobbies);
    visitor.Field("maxHobbies", maxHobbies);
  }
};

}  // namespace project
