#pragma once

namespace project {

// Marks which targets a prerequisite suits (the sub-markers below). Nothing in the game reads it;
// it tells the authors of designer data where a kind makes sense.
class IPrerequisiteRestriction {
 public:
  virtual ~IPrerequisiteRestriction() = default;
};

}  // namespace project
