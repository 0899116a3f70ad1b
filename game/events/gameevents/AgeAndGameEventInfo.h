#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// An event offered in the year the hero reaches an age.
class AgeAndGameEventInfo final : public platform::JsonFields {
 public:
  std::int32_t heroAge = 0;
  // The blueprint id of an event of the catalog.
  std::string gameEventId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("heroAge", heroAge);
    visitor.Field("gameEventId", gameEventId);
  }
};

}  // namespace project
