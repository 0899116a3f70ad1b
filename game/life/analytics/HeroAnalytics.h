#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/life/analytics/HeroAnalyticsReadings.h"

namespace project {

// The reports' way to the running game's hero; the game installs the source when its hero exists.
class HeroAnalytics {
 public:
  using Source = std::function<std::optional<HeroAnalyticsReadings>()>;

  static void SetSource(Source source);
  // Nothing while there is no hero.
  static std::optional<HeroAnalyticsReadings> Read();
  // The hero's age group, "" without a hero (an identifier then ends before it).
  static std::string AgeGroup();
};

}  // namespace project
