/*
 * Holds the one sexual orientation a target must have and reads it from the record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/markers/IHeroOnly.h"
#include "game/events/restrictions/markers/INpcOnly.h"
#include "game/events/restrictions/markers/IPetOnly.h"
#include "game/life/social/SexOrientation.h"

namespace project {

// Met when the target's sexual orientation is the orientation.
class SexOrientationPrerequisite final : public Prerequisite, public IHeroOnly, public INpcOnly, public IPetOnly {
 public:
  bool IsAcceptable(core::Entity& target) override;

  // Left at Unknown, it matches only a target whose own orientation is Unknown; it does not mean
  // any orientation.
  SexOrientation sexOrientation = SexOrientation::Unknown;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("sexOrientation", sexOrientation);
  }
};

}  // namespace project
