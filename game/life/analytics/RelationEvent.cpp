/*
 * Reports one relation change twice, so that the new relation can be counted both by what it
 * replaced and whatever it replaced. The age group is read once, which keeps the two events in the
 * same group.
 */
#include "game/life/analytics/RelationEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

void RelationEvent::InnerAutoLog() {
  const std::string ageGroup = HeroAnalytics::AgeGroup();
  const std::string previous = previousRelationName.empty() ? "None" : previousRelationName;
  platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent("Relation", relationName, previous, ageGroup));
  platform::Analytics::NewDesignEvent(core::AnalyticsUtility::ToDesignEvent("Relation", relationName, "Any", ageGroup));
}

}  // namespace project
