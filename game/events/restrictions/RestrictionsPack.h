#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/restrictions/Restriction.h"
#include "platform/core/JsonFields.h"

namespace project {

// The conditions of an option: what its target must be, what the hero must satisfy, what other
// entities must exist, and a window of turns since another event occurred.
class RestrictionsPack final : public platform::JsonFields {
 public:
  // For a given target (or none): the window, the target, the hero, then each other restriction on
  // some entity other than the target.
  bool IsAcceptable(const core::Entity* target, bool isAtLeastShowable) const;
  // Whether any target would do.
  bool IsAcceptable(bool isAtLeastShowable) const;
  // The target restriction's acceptable entities that let every other restriction accept another
  // entity; nothing without a target. Neither the hero nor the window is checked here.
  std::vector<core::EntityPtr> GetAcceptableTargets(bool isAtLeastShowable) const;
  // True without the window; false for an unknown or never occurred event; else whether the turns
  // since it last occurred lie within the bounds, both included.
  bool CheckRestrictingEvent() const;
  // The short texts of the hero restriction's Price prerequisites for the hero, each followed by " ".
  std::string PriceText() const;
  // The rules the data must keep: the window's bounds in order, and those of every restriction.
  void CheckData(std::vector<std::string>& problems) const;

  bool hasTarget = false;
  TargetRestriction targetRestriction;
  bool hasHeroRestriction = false;
  HeroRestriction heroRestriction;
  std::vector<OtherRestriction> otherRestrictions;
  bool restrictByGameEvent = false;
  std::string restrictingGameEventId;
  std::int32_t minTurnsSinceRestrictingGameEventOccured = 0;
  std::int32_t maxTurnsSinceRestrictingGameEventOccured = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  bool OthersAcceptExcept(const core::Entity* target, bool isAtLeastShowable) const;
};

}  // namespace project
