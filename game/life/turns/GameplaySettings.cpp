/*
 * Tests the hero's current age against the age windows held by the settings. The window checks all
 * pass through IsHeroInside, which asks HeroAge to look the hero up again on each call, so nothing
 * is cached and an answer changes as soon as the age does.
 */
#include "game/life/turns/GameplaySettings.h"

#include <algorithm>

#include "framework/entities/core/Entity.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"

namespace project {

std::shared_ptr<const GameplaySettings> GameplaySettings::Current() {
  const auto session = core::RunningSession::Controller();
  // The cast also gives null for a component of another type, so callers have one null check to
  // make.
  return session ? std::dynamic_pointer_cast<const GameplaySettings>(session->GameplaySettings()) : nullptr;
}

// An empty optional keeps "no hero" apart from a hero of age 0.
std::optional<std::int32_t> GameplaySettings::HeroAge() {
  const auto hero = GameManagers::Find<Hero>();
  if (!hero) return std::nullopt;
  return hero->Age();
}

bool GameplaySettings::IsHeroInside(std::int32_t minAge, std::int32_t maxAge) {
  const auto age = HeroAge();
  // The presence test comes first because reading an empty optional is undefined.
  return age && Inside(*age, minAge, maxAge);
}

bool GameplaySettings::IsSchoolAge() const { return IsHeroInside(schoolMinAge, schoolMaxAge); }

bool GameplaySettings::IsCoursesAge() const { return IsHeroInside(coursesMinAge, coursesMaxAge); }

bool GameplaySettings::IsSportAge() const { return IsHeroInside(sportMinAge, sportMaxAge); }

bool GameplaySettings::IsRealtyAge() const { return IsHeroInside(realtyMinAge, realtyMaxAge); }

bool GameplaySettings::IsHouseholdAge() const { return IsHeroInside(householdMinAge, householdMaxAge); }

bool GameplaySettings::IsBusinessAge() const { return IsHeroInside(businessMinAge, businessMaxAge); }

bool GameplaySettings::IsFreelanceAge() const { return IsHeroInside(freelanceMinAge, freelanceMaxAge); }

bool GameplaySettings::IsBankAge() const { return IsHeroInside(bankMinAge, bankMaxAge); }

bool GameplaySettings::IsShopAge() const { return IsHeroInside(shopMinAge, shopMaxAge); }

bool GameplaySettings::IsMagicShopAge() const { return IsHeroInside(magicShopMinAge, magicShopMaxAge); }

bool GameplaySettings::IsBrewingAge() const { return IsHeroInside(brewingMinAge, brewingMaxAge); }

bool GameplaySettings::IsMagicAge() const { return IsHeroInside(magicMinAge, magicMaxAge); }

bool GameplaySettings::IsPetAge() const { return IsHeroInside(petMinAge, petMaxAge); }

bool GameplaySettings::IsMoreThenSchoolAge() const {
  const auto age = HeroAge();
  // The end is included, so a hero of exactly schoolMaxAge passes both this and IsSchoolAge.
  return age && *age >= schoolMaxAge;
}

std::int32_t GameplaySettings::CurrentSchoolClass() const {
  // With a window of 7 to 17, age 10 gives 10 - 7 + 1 = 4 and age 20 is cut to 17, giving 11.
  // Without a hero the minimum age stands in, giving 1.
  return std::min(HeroAge().value_or(schoolMinAge), schoolMaxAge) - schoolMinAge + 1;
}

}  // namespace project
