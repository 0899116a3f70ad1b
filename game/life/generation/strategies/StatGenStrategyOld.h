#pragma once

#include <cstdint>

#include "framework/foundation/registry/TypeAlias.h"
#include "game/life/generation/GenerationStrategy.h"

namespace project {

// The earlier stat generation step: fixed limits when set, and a whole-number base drawn in a range,
// then clamped.
class StatGenStrategyOld final : public GenerationStrategy {
 public:
  void CheckData(std::vector<std::string>& problems) const override;

  core::TypeAlias targetStatAlias = core::TypeAlias::None;
  std::int32_t minimalBase = 0;
  std::int32_t maximalBase = 0;
  bool setMin = false;
  float min = 0;
  bool setMax = false;
  float max = 0;

 protected:
  // A target that is no float or int stat logs "Something went wrong."; its component is still added.
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("targetStatAlias", targetStatAlias);
    visitor.Field("minimalBase", minimalBase);
    visitor.Field("maximalBase", maximalBase);
    visitor.Field("setMin", setMin);
    visitor.Field("min", min);
    visitor.Field("setMax", setMax);
    visitor.Field("max", max);
  }

 private:
  template <class TStat>
  void Generate(TStat& stat) const;
};

}  // namespace project
