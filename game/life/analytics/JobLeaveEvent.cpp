/*
 * Sends one design event from the stored vacancy and reason, with the hero's age group, read at
 * logging, as last part.
 */
#include "game/life/analytics/JobLeaveEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

void JobLeaveEvent::InnerAutoLog() {
  platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent(JobLeave, vacancyName, reason, HeroAnalytics::AgeGroup()));
}

}  // namespace project
