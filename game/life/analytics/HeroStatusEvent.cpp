/*
 * Turns one reading of the hero into a run of design events, named by the context first and the
 * age group last, and closes with one event that carries three stats as fields. The reading is
 * taken once, so all events of a run describe the same moment.
 */
#include "game/life/analytics/HeroStatusEvent.h"

#include <fmt/format.h>

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

std::string HeroStatusEvent::level1Name() const {
  switch (context) {
    case HeroStatusEventContext::NewYearStart: return "NewYearStart";
    case HeroStatusEventContext::Death: return "Death";
  }
  // Reached only by a value outside the enum, since both enumerators return above.
  return "UnknownHeroStatusContext";
}

void HeroStatusEvent::InnerAutoLog() {
  const auto hero = HeroAnalytics::Read();
  if (!hero) return;
  using core::AnalyticsUtility;
  using platform::Analytics;
  const std::string first = level1Name();
  const std::string& age = hero->ageGroup;
  const auto valued = [&](std::string_view name, float value) {
    Analytics::NewDesignEvent(AnalyticsUtility::ToDesignEvent(first, name, age), value);
  };
  valued(CurrentHealth, hero->health);
  valued(CurrentHappiness, hero->happiness);
  valued(CurrentMana, hero->mana);
  valued(Money, static_cast<float>(hero->money));
  valued(YearlyIncome, static_cast<float>(hero->yearlyIncome));
  valued(Karma, hero->karma);
  // The variant goes into the event's name and not its value, so each choice counts as an event of
  // its own: Diet with variant 2 gives the parts "Diet" and "Diet 2" between context and age.
  const auto household = [&](std::string_view name, int variant) {
    Analytics::NewDesignEvent(AnalyticsUtility::ToDesignEvent(first, name, fmt::format("{} {}", name, variant), age));
  };
  household(Diet, hero->dietVariant);
  household(Clothes, hero->clothesVariant);
  household(Housewares, hero->housewaresVariant);
  household(Sport, hero->sportVariant);
  for (const auto& skill : hero->skills)
    Analytics::NewDesignEvent(AnalyticsUtility::ToDesignEvent(first, Skill, skill.skillId, age), static_cast<float>(skill.level));
  Analytics::NewDesignEvent("Multi-field Experiment", {{std::string(CurrentHealth), hero->health},
                                                       {std::string(CurrentHappiness), hero->happiness},
                                                       {std::string(CurrentMana), hero->mana}});
}

}  // namespace project
