#pragma once

#include <string>

#include "framework/services/stats/IntStat.h"

namespace project {

// A creature's age in years.
class AgeStat final : public core::IntStatOf<AgeStat, core::TypeAlias::AgeStat> {
 public:
  // The analytics label of the current age: "Age: 0-11" ... "Age: 71+", "Unknown" below 0.
  std::string AgeGroup() const { return AgeGroupOf(Current()); }
  static std::string AgeGroupOf(int age);
  // The shared long years text of the current age; "" before the localization has its shared words.
  std::string AgeText() const;
};

}  // namespace project
