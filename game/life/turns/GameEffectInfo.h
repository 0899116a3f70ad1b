#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// A game effect (by asset id) a creature takes at the start of every year its age lies in the window,
// both ends included.
class GameEffectInfo final : public platform::JsonFields {
 public:
  std::string gameEffect;
  std::int32_t minAge = 0;
  std::int32_t maxAge = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("gameEffect", gameEffect);
    visitor.Field("minAge", minAge);
    visitor.Field("maxAge", maxAge);
  }
};

}  // namespace project
