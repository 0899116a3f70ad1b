/*
 * Keeps a running number of new games in the preferences and sends it with each analytics event.
 * The gender comes from a function installed from outside, so this code needs no knowledge of the
 * hero.
 */
#include "framework/services/session/NewGameStartEvent.h"

#include <fmt/format.h>

#include "framework/services/analytics/AnalyticsUtility.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/engine/preferences/Preferences.h"

namespace core {

namespace {

NewGameStartEvent::HeroGenderSource& GenderSource() {
  static NewGameStartEvent::HeroGenderSource source;
  return source;
}

}  // namespace

void NewGameStartEvent::SetHeroGenderSource(HeroGenderSource source) { GenderSource() = std::move(source); }

void NewGameStartEvent::ResetNewGamesCount() { platform::Preferences::SetInt(std::string(NewGamesCount), 0); }

// The raised count is stored before it is reported. With 4 stored, it writes 5 and sends 5 both in
// the event name and as the value; after a reset the next game is number 1.
void NewGameStartEvent::InnerAutoLog() {
  const int count = platform::Preferences::GetInt(std::string(NewGamesCount), 0) + 1;
  platform::Preferences::SetInt(std::string(NewGamesCount), count);
  // Tested first, since calling an empty std::function throws; without a source the gender is
  // empty.
  const std::string gender = GenderSource() ? GenderSource()() : std::string();
  platform::Analytics::NewDesignEvent(AnalyticsUtility::ToDesignEvent(NewGameStart, gender, NewGamesCount, std::to_string(count)),
                                      static_cast<float>(count));
  platform::Log::Info(fmt::format("New games count: {}", count));
}

}  // namespace core
