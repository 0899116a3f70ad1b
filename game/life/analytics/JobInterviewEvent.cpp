/*
 * Sends one design event whose third part comes from the stored outcome; the age group is read at
 * logging, not at construction.
 */
#include "game/life/analytics/JobInterviewEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

void JobInterviewEvent::InnerAutoLog() {
  platform::Analytics::NewDesignEvent(
      core::AnalyticsUtility::ToDesignEvent(JobInterview, vacancyName, isSuccess ? Success : Fail, HeroAnalytics::AgeGroup()));
}

}  // namespace project
