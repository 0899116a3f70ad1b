#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/services/localization/LocalizableText.h"
#include "game/events/outcomes/OutcomeStrategy.h"
#include "game/events/outcomes/PickUpType.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/restrictions/RestrictionsPack.h"
#include "platform/core/JsonFields.h"

namespace project {

class GameEvent;

// One choice of a game event: its name, its conditions on the instance's target, and the event that
// follows, named directly or chosen by a strategy among candidates.
class Outcome final : public platform::JsonFields {
 public:
  bool hasName = false;
  core::LocalizableText nameLT;
  PickUpType type = PickUpType::Direct;
  std::string directGameEventId;
  RecordSlot<OutcomeStrategy> outcomeStrategy;
  std::vector<std::string> strategyGameEventIds;
  bool hasRestrictions = false;
  RestrictionsPack restrictions;

  bool isDirect() const { return type == PickUpType::Direct; }
  bool isStrategy() const { return type == PickUpType::Strategy; }

  // Its own name; else the name of the event it leads to (the first candidate's for a strategy);
  // "Do something" for an unknown type.
  std::string Name() const;
  // True without conditions.
  bool IsAcceptable(const core::Entity* target, bool isAtLeastShowable) const;
  // The event that follows, or nothing (an unknown type logs "Something went wrong.").
  std::shared_ptr<GameEvent> GetOutcomeEvent(const core::EntityPtr& invoker) const;
  // The name's key and text when the outcome has its own name.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const;
  // Every id the outcome may lead to.
  std::vector<std::string> FollowUpIds() const;
  // The rules of the data: a strategy with enough candidates, a direct outcome's id, the conditions'.
  void CheckData(std::vector<std::string>& problems) const;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
