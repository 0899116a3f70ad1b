#pragma once

#include "game/events/effects/stat/StatGameEffect.h"

namespace project {

// A stat effect whose change a second entity pays: the source under vampireTypeAlias loses exactly
// what the target gained (or gains what it lost), neither scaled nor bounded.
class VampireStatGameEffect final : public StatGameEffect {
 public:
  // Resolved like a target alias.
  core::TypeAlias vampireTypeAlias = core::TypeAlias::Target;

  // Without a source the target keeps its change and the miss is logged.
  float FloatOnCalculate() override;
  std::int32_t IntOnCalculate() override;

 protected:
  void VisitEffectFields(platform::JsonFieldVisitor& visitor) override;

 private:
  core::EntityPtr Source() const;
};

}  // namespace project
