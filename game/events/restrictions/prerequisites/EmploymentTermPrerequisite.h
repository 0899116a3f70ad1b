/*
 * Holds an inclusive tenure range, reads it from the record and reports a range whose bounds are
 * reversed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/markers/IHeroOnly.h"
#include "game/events/restrictions/markers/INpcOnly.h"

namespace project {

// Met when the target's tenure lies within min and max, both included.
class EmploymentTermPrerequisite final : public Prerequisite, public IHeroOnly, public INpcOnly {
 public:
  bool IsAcceptable(core::Entity& target) override;
  void CheckData(std::vector<std::string>& problems) const override {
    // Equal bounds are valid and accept exactly one tenure; min 5 with max 3 is reported, as no
    // tenure fits.
    if (min > max) problems.push_back("min " + std::to_string(min) + " above max " + std::to_string(max));
  }

  std::int32_t min = 0;
  std::int32_t max = 0;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("min", min);
    visitor.Field("max", max);
  }
};

}  // namespace project
