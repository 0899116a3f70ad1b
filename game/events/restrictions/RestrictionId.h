#pragma once

#include <string>

#include "game/events/restrictions/RestrictionType.h"
#include "platform/core/JsonFields.h"

namespace project {

// When set, only the entity built from blueprint id passes.
class RestrictionId final : public platform::JsonFields {
 public:
  bool isRestricted = false;
  std::string id;
  RestrictionType type = RestrictionType::Show;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isRestricted", isRestricted);
    visitor.Field("id", id);
    visitor.Field("type", type);
  }
};

}  // namespace project
