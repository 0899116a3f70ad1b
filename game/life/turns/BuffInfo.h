#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// A buff a creature is given at the start of the year it reaches the age.
class BuffInfo final : public platform::JsonFields {
 public:
  std::string buffId;
  std::int32_t age = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("buffId", buffId);
    visitor.Field("age", age);
  }
};

}  // namespace project
