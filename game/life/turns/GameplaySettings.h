/*
 * Holds pairs of minimum and maximum ages, filled by name through the JSON visitor, and answers
 * whether an age falls in a pair. Most checks find the hero themselves through the private static
 * helpers, while a few take the age from the caller. Both kinds end in the same inclusive
 * comparison, so a change to Inside moves the edges of every window at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// The game session's age windows that switch mechanics on and off and that screens consult. Every
// window holds both of its ends; the windows without an age argument test the hero's current age and
// are false while there is no hero.
class GameplaySettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameplaySettings;
  // Matches Current, which hands out a pointer to const: code that gets the settings there can
  // test the windows but not change them.
  static constexpr bool ReadOnly = true;

  GameplaySettings() = default;
  explicit GameplaySettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The running session's settings; nothing without a session or when its blueprint has none.
  static std::shared_ptr<const GameplaySettings> Current();

  // These checks look up the hero at each call, so the same settings object can answer differently
  // from one turn to the next.
  bool IsSchoolAge() const;
  bool IsCoursesAge() const;
  bool IsSportAge() const;
  bool IsRealtyAge() const;
  bool IsHouseholdAge() const;
  bool IsBusinessAge() const;
  bool IsFreelanceAge() const;
  bool IsBankAge() const;
  bool IsShopAge() const;
  bool IsMagicShopAge() const;
  bool IsBrewingAge() const;
  bool IsMagicAge() const;
  bool IsPetAge() const;
  // Gives the raw lower end and needs no hero, unlike the checks around it.
  std::int32_t SchoolMinAge() const { return schoolMinAge; }
  // Compares with the upper school age alone; false while there is no hero.
  bool IsMoreThenSchoolAge() const;
  // The class of the hero's school year, from 1; past the window it stays at the last class.
  std::int32_t CurrentSchoolClass() const;
  // The checks with an age argument do not look for the hero, so they also serve other characters
  // and work while no hero exists.
  bool IsJobAge(std::int32_t age) const { return Inside(age, jobMinAge, jobMaxAge); }
  bool IsSexOrientationAge(std::int32_t age) const { return Inside(age, sexOrientationMinAge, sexOrientationMaxAge); }
  bool IsHobbyAge(std::int32_t age) const { return Inside(age, hobbyMinAge, hobbyMaxAge); }

  // Both ends of each window start at 0, and since the ends count as inside, a window left at its
  // defaults holds age 0 and no other. It does not mean "no limit".
  std::int32_t schoolMinAge = 0;
  std::int32_t schoolMaxAge = 0;
  std::int32_t coursesMinAge = 0;
  std::int32_t coursesMaxAge = 0;
  std::int32_t sportMinAge = 0;
  std::int32_t sportMaxAge = 0;
  std::int32_t realtyMinAge = 0;
  std::int32_t realtyMaxAge = 0;
  std::int32_t householdMinAge = 0;
  std::int32_t householdMaxAge = 0;
  std::int32_t jobMinAge = 0;
  std::int32_t jobMaxAge = 0;
  std::int32_t businessMinAge = 0;
  std::int32_t businessMaxAge = 0;
  std::int32_t freelanceMinAge = 0;
  std::int32_t freelanceMaxAge = 0;
  std::int32_t bankMinAge = 0;
  std::int32_t bankMaxAge = 0;
  std::int32_t shopMinAge = 0;
  std::int32_t shopMaxAge = 0;
  std::int32_t magicShopMinAge = 0;
  std::int32_t magicShopMaxAge = 0;
  std::int32_t brewingMinAge = 0;
  std::int32_t brewingMaxAge = 0;
  std::int32_t magicMinAge = 0;
  std::int32_t magicMaxAge = 0;
  std::int32_t petMinAge = 0;
  std::int32_t petMaxAge = 0;
  std::int32_t sexOrientationMinAge = 0;
  std::int32_t sexOrientationMaxAge = 0;
  std::int32_t hobbyMinAge = 0;
  std::int32_t hobbyMaxAge = 0;

 protected:
  // The strings are the names the values go by in JSON, so they have to stay in step with the data
  // even if a member is renamed. A new window needs both of its ends listed here, or they keep
  // their defaults.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("schoolMinAge", schoolMinAge);
    visitor.Field("schoolMaxAge", schoolMaxAge);
    visitor.Field("coursesMinAge", coursesMinAge);
    visitor.Field("coursesMaxAge", coursesMaxAge);
    visitor.Field("sportMinAge", sportMinAge);
    visitor.Field("sportMaxAge", sportMaxAge);
    visitor.Field("realtyMinAge", realtyMinAge);
    visitor.Field("realtyMaxAge", realtyMaxAge);
    visitor.Field("householdMinAge", householdMinAge);
    visitor.Field("householdMaxAge", householdMaxAge);
    visitor.Field("jobMinAge", jobMinAge);
    visitor.Field("jobMaxAge", jobMaxAge);
    visitor.Field("businessMinAge", businessMinAge);
    visitor.Field("businessMaxAge", businessMaxAge);
    visitor.Field("freelanceMinAge", freelanceMinAge);
    visitor.Field("freelanceMaxAge", freelanceMaxAge);
    visitor.Field("bankMinAge", bankMinAge);
    visitor.Field("bankMaxAge", bankMaxAge);
    visitor.Field("shopMinAge", shopMinAge);
    visitor.Field("shopMaxAge", shopMaxAge);
    visitor.Field("magicShopMinAge", magicShopMinAge);
    visitor.Field("magicShopMaxAge", magicShopMaxAge);
    visitor.Field("brewingMinAge", brewingMinAge);
    visitor.Field("brewingMaxAge", brewingMaxAge);
    visitor.Field("magicMinAge", magicMinAge);
    visitor.Field("magicMaxAge", magicMaxAge);
    visitor.Field("petMinAge", petMinAge);
    visitor.Field("petMaxAge", petMaxAge);
    visitor.Field("sexOrientationMinAge", sexOrientationMinAge);
    visitor.Field("sexOrientationMaxAge", sexOrientationMaxAge);
    visitor.Field("hobbyMinAge", hobbyMinAge);
    visitor.Field("hobbyMaxAge", hobbyMaxAge);
  }

 private:
  // For a window of 6 to 8, ages 6, 7 and 8 pass while 5 and 9 do not. A window whose minimum is
  // above its maximum holds no age.
  static bool Inside(std::int32_t age, std::int32_t minAge, std::int32_t maxAge) { return minAge <= age && age <= maxAge; }
  // Static because the hero comes from the game's managers and not from the settings; empty while
  // there is none.
  static std::optional<std::int32_t> HeroAge();
  static bool IsHeroInside(std::int32_t minAge, std::int32_t maxAge);
};

}  // namespace project
