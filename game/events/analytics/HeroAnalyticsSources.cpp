/*
 * Supplies the analytics code in the life and framework layers with readings taken from the
 * current hero. Install sets three callbacks and Uninstall clears them, so those layers need not
 * know about jobs or households. The hero is looked up at each call and not kept, so a replaced
 * hero is picked up without installing again.
 */
#include "game/events/analytics/HeroAnalyticsSources.h"

#include <memory>
#include <optional>
#include <string>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/services/session/NewGameStartEvent.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "game/events/households/Household.h"
#include "game/events/jobs/Job.h"
#include "game/life/GameManagers.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/creatures/ManaStat.h"
#include "game/life/economy/MoneyController.h"

namespace project {

namespace {

// A missing stat reads as 0, which a reader cannot tell from a stat that stands at 0.
template <class Stat>
float CurrentOf(const std::shared_ptr<Stat>& stat) {
  return stat ? stat->Current() : 0.0f;
}

// Gives -1 when the slot is empty or holds something other than a Household, so that neither is
// mistaken for index 0.
std::int32_t VariantOf(const Hero& hero, core::TypeAlias slot) {
  const auto household = std::dynamic_pointer_cast<Household>(hero.Household(slot));
  return household ? household->CurrentIndex() : -1;
}

// Uses the lookup for an existing main controller. No job, no controller, or one that is not a Job
// all give 0.
std::int32_t SalaryOf(const Hero& hero) {
  const core::EntityPtr job = hero.CurrentJob();
  const auto held = job ? std::dynamic_pointer_cast<Job>(core::EntityBindingsUtility::ExistingMainController(*job)) : nullptr;
  return held ? held->Salary() : 0;
}

std::string GenderText(Gender gender) {
  switch (gender) {
    case Gender::Male: return "Male";
    case Gender::Female: return "Female";
    case Gender::None: break;
  }
  // Reached for None and for a value outside the enum; both give an empty text. With no default
  // label, a compiler can warn when a new gender lacks a case.
  return {};
}

}  // namespace

HeroAnalyticsReadings HeroAnalyticsSources::Read(const Hero& hero) {
  HeroAnalyticsReadings readings;
  readings.ageGroup = hero.AgeGroup();
  readings.health = CurrentOf(hero.GetHealthStat());
  readings.happiness = CurrentOf(hero.GetHappinessStat());
  readings.mana = CurrentOf(hero.GetManaStat());
  readings.karma = CurrentOf(hero.GetKarmaStat());
  // A hero without a money controller is reported as having 0.
  readings.money = hero.Money() ? hero.Money()->MoneyLeft() : 0;
  readings.yearlyIncome = SalaryOf(hero);
  readings.dietVariant = VariantOf(hero, core::TypeAlias::Diet);
  readings.clothesVariant = VariantOf(hero, core::TypeAlias::Clothes);
  readings.housewaresVariant = VariantOf(hero, core::TypeAlias::Housewares);
  readings.sportVariant = VariantOf(hero, core::TypeAlias::Sport);
  for (const auto& skill : hero.skillInfos()) readings.skills.push_back({skill.skillId, skill.skillLevel});
  return readings;
}

void HeroAnalyticsSources::Install() {
  HeroAnalytics::SetSource([]() -> std::optional<HeroAnalyticsReadings> {
    const auto hero = GameManagers::Find<Hero>();
    // No hero gives no readings at all, unlike a hero with missing parts, who gives zeros and -1.
    if (!hero) return std::nullopt;
    return Read(*hero);
  });
  core::NewGameStartEvent::SetHeroGenderSource([] {
    const auto hero = GameManagers::Find<Hero>();
    // Empty text covers both no hero and a hero with no gender set.
    return hero ? GenderText(hero->GetGender()) : std::string();
  });
  core::UiOpenedEvent::SetAgeGroupSource([] { return HeroAnalytics::AgeGroup(); });
}

// Must mirror Install: a source added there needs clearing here too, or it stays set.
void HeroAnalyticsSources::Uninstall() {
  HeroAnalytics::SetSource(nullptr);
  core::NewGameStartEvent::SetHeroGenderSource(nullptr);
  core::UiOpenedEvent::SetAgeGroupSource(nullptr);
}

}  // namespace project
