/*
 * Sends a single design event in which only the hero's age group varies; the event object itself
 * holds no data.
 */
#include "game/life/analytics/MagicWorldDiscoveredEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

void MagicWorldDiscoveredEvent::InnerAutoLog() {
  platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent("MagicWorldDiscovered", HeroAnalytics::AgeGroup()));
}

}  // namespace project
