#pragma once

#include <vector>

#include "game/events/school/StudyInfo.h"
#include "platform/core/JsonFields.h"

namespace project {

// The studies of one school year, in the order they are offered.
class SchoolYear final : public platform::JsonFields {
 public:
  // The entry of the study's id; nothing when the year has none.
  StudyInfo* Find(const std::string& studyId);
  const StudyInfo* Find(const std::string& studyId) const;

  std::vector<StudyInfo> studies;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("studies", studies); }
};

}  // namespace project
