#pragma once

#include "game/life/analytics/HeroAnalyticsReadings.h"

namespace project {

class Hero;

// What the analytics reports read of the running game's hero: its stats, money, its current job's
// salary, its households' variants and its skills, and the age group and gender they are tagged
// with. The running game installs the sources once (the game registry), each finds the hero when a
// report is sent, so reports made before the hero exists or after it is gone go without it.
class HeroAnalyticsSources {
 public:
  static HeroAnalyticsReadings Read(const Hero& hero);
  // HeroAnalytics' source, the new-game report's gender and the screen report's age group.
  static void Install();
  static void Uninstall();
};

}  // namespace project
