/*
 * Holds the one gender a target must have and reads it from the record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/markers/IHeroOnly.h"
#include "game/events/restrictions/markers/INpcOnly.h"
#include "game/events/restrictions/markers/IPetOnly.h"
#include "game/life/creatures/Gender.h"

namespace project {

// Met when the target's gender is the gender.
class GenderPrerequisite final : public Prerequisite, public IHeroOnly, public INpcOnly, public IPetOnly {
 public:
  bool IsAcceptable(core::Entity& target) override;

  // Left at None, it matches only a target whose own gender is None; it does not mean any gender.
  Gender gender = Gender::None;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("gender", gender);
  }
};

}  // namespace project
