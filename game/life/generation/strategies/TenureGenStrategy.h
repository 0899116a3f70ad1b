#pragma once

#include <cstdint>

#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives the character between min and max years worked outside the game's jobs.
class TenureGenStrategy final : public GenerationStrategy {
 public:
  void CheckData(std::vector<std::string>& problems) const override;

  std::int32_t min = 0;
  std::int32_t max = 0;

 protected:
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("min", min);
    visitor.Field("max", max);
  }
};

}  // namespace project
