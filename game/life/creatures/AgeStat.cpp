/*
 * Turns an age into the shared years text and into an analytics band.
 */
#include "game/life/creatures/AgeStat.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/life/SharedWords.h"

namespace project {

std::string AgeStat::AgeText() const {
  const auto keys = SharedWords::Keys();
  return keys ? keys->YearsLocalized(Current(), false) : std::string();
}

// The tests are upper bounds, so they must run from low to high: 17 fails the 11 test and stops at
// "Age: 12-17".
std::string AgeStat::AgeGroupOf(int age) {
  if (age < 0) return "Unknown";
  if (age <= 11) return "Age: 0-11";
  if (age <= 17) return "Age: 12-17";
  if (age <= 25) return "Age: 18-25";
  if (age <= 35) return "Age: 26-35";
  if (age <= 50) return "Age: 36-50";
  if (age <= 70) return "Age: 51-70";
  return "Age: 71+";
}

}  // namespace project
