/*
 * Keeps one source callback for the whole process and calls it anew at each read, so a report gets
 * the hero's values of that moment; with no source set, a read gives nullopt.
 */
#include "game/life/analytics/HeroAnalytics.h"

namespace project {

namespace {

HeroAnalytics::Source& Installed() {
  static HeroAnalytics::Source source;
  return source;
}

}  // namespace

void HeroAnalytics::SetSource(Source source) { Installed() = std::move(source); }

std::optional<HeroAnalyticsReadings> HeroAnalytics::Read() { return Installed() ? Installed()() : std::nullopt; }

std::string HeroAnalytics::AgeGroup() {
  const auto readings = Read();
  return readings ? readings->ageGroup : std::string();
}

}  // namespace project
