/*
 * Finds a study's entry in a year by linear search; if an id is repeated, the first entry wins and
 * later ones are never reached.
 */
#include "game/events/school/SchoolYear.h"

#include <algorithm>

namespace project {

StudyInfo* SchoolYear::Find(const std::string& studyId) {
  const auto found = std::find_if(studies.begin(), studies.end(), [&](const StudyInfo& info) { return info.id == studyId; });
  return found == studies.end() ? nullptr : &*found;
}

const StudyInfo* SchoolYear::Find(const std::string& studyId) const { return const_cast<SchoolYear*>(this)->Find(studyId); }

}  // namespace project
