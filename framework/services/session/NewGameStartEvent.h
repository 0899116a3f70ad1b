#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace core {

// Counts new games in the preference "Count" and reports each one with the hero's gender, once the
// hero of a new game exists: NewGameStart:<gender>:Count:<n>, value n.
class NewGameStartEvent final : public AnalyticsEventHandlerBase {
 public:
  static constexpr std::string_view NewGameStart = "NewGameStart";
  static constexpr std::string_view NewGamesCount = "Count";

  // The name of the running game's hero's gender, "" without a hero; the game installs it.
  using HeroGenderSource = std::function<std::string()>;
  static void SetHeroGenderSource(HeroGenderSource source);

  static void ResetNewGamesCount();

 protected:
  void InnerAutoLog() override;
};

}  // namespace core
