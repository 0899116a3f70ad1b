#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace project {

// What the game's reports read of the running game's hero when they are sent.
struct HeroAnalyticsReadings {
  struct SkillLevel {
    std::string skillId;
    std::int32_t level = 0;
  };

  // "Age: 0-11" ... "Age: 71+", "Unknown" for a negative age.
  std::string ageGroup;
  float health = 0;
  float happiness = 0;
  float mana = 0;
  float karma = 0;
  std::int32_t money = 0;
  // The salary of the current job, 0 without one.
  std::int32_t yearlyIncome = 0;
  // The chosen variant of each household.
  std::int32_t dietVariant = -1;
  std::int32_t clothesVariant = -1;
  std::int32_t housewaresVariant = -1;
  std::int32_t sportVariant = -1;
  // In the order of the hero's skill list.
  std::vector<SkillLevel> skills;
};

}  // namespace project
