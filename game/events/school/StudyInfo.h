#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// A study of one school year (by blueprint id) and the points it had at that year's end; 0 until then.
class StudyInfo final : public platform::JsonFields {
 public:
  StudyInfo() = default;
  StudyInfo(std::string id, std::int32_t schoolPoints) : id(std::move(id)), schoolPoints(schoolPoints) {}

  std::string id;
  std::int32_t schoolPoints = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("id", id);
    visitor.Field("schoolPoints", schoolPoints);
  }
};

}  // namespace project
