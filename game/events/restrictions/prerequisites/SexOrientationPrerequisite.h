#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/life/social/SexOrientation.h"

namespace project {

// Met when the target's sexual orientation is the orientation.
class SexOrientationPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;

  SexOrientation sexOrientation = SexOrientation::Unknown;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("sexOrientation", sexOrientation);
  }
};

}  // namespace project
