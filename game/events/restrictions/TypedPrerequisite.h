#pragma once

#include <memory>

#include "game/life/records/RecordSlot.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/RestrictionType.h"
#include "platform/core/JsonFields.h"

namespace project {

// A prerequisite with the mode it counts in; isNot inverts the test.
class TypedPrerequisite final : public platform::JsonFields {
 public:
  // Met when the prerequisite's answer differs from isNot; a missing prerequisite is never met.
  bool IsAcceptable(core::Entity& target) const { return prerequisite && prerequisite->IsAcceptable(target) != isNot; }

  bool isNot = false;
  RecordSlot<Prerequisite> prerequisite;
  RestrictionType type = RestrictionType::Show;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isNot", isNot);
    visitor.Field("prerequisite", prerequisite);
    visitor.Field("type", type);
  }
};

}  // namespace project
