/*
 * Sends one design event built from the Event prefix, the stored event name and the age group read
 * at logging time.
 */
#include "game/events/gameevents/GameEventHappenedEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

void GameEventHappenedEvent::InnerAutoLog() {
  platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent(Event, eventName, HeroAnalytics::AgeGroup()));
}

}  // namespace project
