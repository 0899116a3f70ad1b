/*
 * Holds the accepted body-type kinds and reads them from the record, while the test itself lives
 * in the source file.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/markers/IHeroOnly.h"
#include "game/events/restrictions/markers/INpcOnly.h"
#include "game/events/restrictions/markers/IPetOnly.h"
#include "game/life/traits/BodyTypeKind.h"

namespace project {

// Met when the target's body-type kind is one of the kinds.
class BodyTypePrerequisite final : public Prerequisite, public IHeroOnly, public INpcOnly, public IPetOnly {
 public:
  bool IsAcceptable(core::Entity& target) override;

  // The kinds are alternatives: one match is enough, and order and duplicates make no difference.
  std::vector<BodyTypeKind> bodyTypes;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("bodyTypes", bodyTypes);
  }
};

}  // namespace project
