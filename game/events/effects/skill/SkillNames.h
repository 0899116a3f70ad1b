#pragma once

#include <string>

namespace project {

// The catalog's name of a skill for effect texts; the id itself when the catalog lacks it.
class SkillNames {
 public:
  static std::string Of(const std::string& skillId);
};

}  // namespace project
