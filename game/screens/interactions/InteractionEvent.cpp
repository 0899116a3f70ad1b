/*
 * Turns a started interaction into one analytics design event, made of the kind its context maps
 * to, the event's id and the hero's age group.
 */
#include "game/screens/interactions/InteractionEvent.h"

#include "framework/services/analytics/AnalyticsUtility.h"
#include "game/life/analytics/HeroAnalytics.h"
#include "platform/analytics/Analytics.h"

namespace project {

std::string InteractionEvent::Kind(core::TypeAlias context) {
  switch (context) {
    case core::TypeAlias::Courses:
      return "CourseCompleted";
    case core::TypeAlias::Item:
      return "ItemUse";
    case core::TypeAlias::Npc:
      return "Interaction";
    default:
      return "UnknownInteraction";
  }
}

void InteractionEvent::InnerAutoLog() {
  // The offer holds the event weakly; one already gone is still reported, with an empty id.
  const auto event = info.gameEvent.lock();
  platform::Analytics::NewDesignEvent(
      core::AnalyticsUtility::ToDesignEvent(Kind(info.context), event ? event->Id() : std::string(), HeroAnalytics::AgeGroup()));
}

}  // namespace project
