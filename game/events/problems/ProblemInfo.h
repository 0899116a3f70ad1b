#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// A problem a source may create, by blueprint id, and its weight in the source's pick.
class ProblemInfo final : public platform::JsonFields {
 public:
  std::string problemId;
  std::int32_t probabilityWeight = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("problemId", problemId);
    visitor.Field("probabilityWeight", probabilityWeight);
  }
};

}  // namespace project
