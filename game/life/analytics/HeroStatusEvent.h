#pragma once

#include <string>
#include <string_view>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"
#include "game/life/analytics/HeroStatusEventContext.h"

namespace project {

// A snapshot of the hero at the start of each turn (NewYearStart) and at death: its stats, money,
// income, household choices and skills, one event each, then the three stats as named fields.
// Without a hero nothing is sent.
class HeroStatusEvent final : public core::AnalyticsEventHandlerBase {
 public:
  static constexpr std::string_view Age = "Age";
  static constexpr std::string_view CurrentHealth = "CurrentHealth";
  static constexpr std::string_view CurrentHappiness = "CurrentHappiness";
  static constexpr std::string_view CurrentMana = "CurrentMana";
  static constexpr std::string_view Money = "Money";
  static constexpr std::string_view YearlyIncome = "YearlyIncome";
  static constexpr std::string_view Karma = "Karma";
  static constexpr std::string_view Diet = "Diet";
  static constexpr std::string_view Clothes = "Clothes";
  static constexpr std::string_view Housewares = "Housewares";
  static constexpr std::string_view Sport = "Sport";
  static constexpr std::string_view Index = "Index";
  static constexpr std::string_view Skill = "Skill";

  explicit HeroStatusEvent(HeroStatusEventContext context) : context(context) {}

  // "NewYearStart", "Death", or "UnknownHeroStatusContext".
  std::string level1Name() const;

 protected:
  void InnerAutoLog() override;

 private:
  HeroStatusEventContext context;
};

}  // namespace project
