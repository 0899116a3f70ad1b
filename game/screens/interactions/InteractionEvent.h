#pragma once

#include <string>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"
#include "game/screens/interactions/GameEventAndTargetInfo.h"

namespace project {

// An interaction started from the interactions panel: "Interaction" (a character's), "ItemUse" (an
// item's) or "CourseCompleted" (a course), then the event's blueprint id and the hero's age group.
class InteractionEvent final : public core::AnalyticsEventHandlerBase {
 public:
  explicit InteractionEvent(GameEventAndTargetInfo info) : info(std::move(info)) {}

  // The first level of the design event for where the card was offered.
  static std::string Kind(core::TypeAlias context);

  GameEventAndTargetInfo info;

 protected:
  void InnerAutoLog() override;
};

}  // namespace project
