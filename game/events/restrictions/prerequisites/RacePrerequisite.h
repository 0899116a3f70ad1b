#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/markers/IHeroOnly.h"
#include "game/events/restrictions/markers/INpcOnly.h"
#include "game/events/restrictions/markers/IPetOnly.h"

namespace project {

// Met when the target's race is one of the ids.
class RacePrerequisite final : public Prerequisite, public IHeroOnly, public INpcOnly, public IPetOnly {
 public:
  bool IsAcceptable(core::Entity& target) override;
  // Every id is a race's blueprint.
  void CheckData(std::vector<std::string>& problems) const override;

  std::vector<std::string> raceIds;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("raceIds", raceIds);
  }
};

}  // namespace project
