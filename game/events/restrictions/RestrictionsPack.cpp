/*
 * Decides whether an option is open by testing the turn window, then the target, the hero and the
 * other required entities, stopping at the first that fails. One overload judges a given target,
 * the other asks whether any target would do and takes its list from GetAcceptableTargets. Both
 * pass isAtLeastShowable down unchanged, so the restrictions choose which prerequisites count. The
 * window is looked up in RestrictingEvents, which must already know the event.
 */
#include "game/events/restrictions/RestrictionsPack.h"

#include "game/events/restrictions/RestrictingEvents.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "platform/core/Log.h"

namespace project {

// The exclusion covers the target alone: each restriction is tested by itself, so one entity may
// satisfy several of them.
bool RestrictionsPack::OthersAcceptExcept(const core::Entity* target, bool isAtLeastShowable) const {
  for (const OtherRestriction& other : otherRestrictions)
    if (!other.IsAcceptableExcept(target, isAtLeastShowable)) return false;
  return true;
}

bool RestrictionsPack::IsAcceptable(const core::Entity* target, bool isAtLeastShowable) const {
  if (!CheckRestrictingEvent()) return false;
  // The target must be given exactly when the pack asks for one; a stray target fails as surely as
  // a missing one.
  if (hasTarget) {
    if (!target || target->Type() != targetRestriction.GetTypeAlias()) return false;
    // The cast is needed because restrictions take a mutable entity.
    if (!targetRestriction.IsAcceptable(const_cast<core::Entity&>(*target), isAtLeastShowable)) return false;
  } else if (target) {
    return false;
  }
  if (hasHeroRestriction && !heroRestriction.IsAcceptable(isAtLeastShowable)) return false;
  return OthersAcceptExcept(target, isAtLeastShowable);
}

bool RestrictionsPack::IsAcceptable(bool isAtLeastShowable) const {
  if (!CheckRestrictingEvent()) return false;
  if (hasHeroRestriction && !heroRestriction.IsAcceptable(isAtLeastShowable)) return false;
  // With a target, the other restrictions are tested per candidate, since each candidate excludes
  // a different entity. If target and other both want an Npc, one matching character is not
  // enough, but two are.
  if (hasTarget) return !GetAcceptableTargets(isAtLeastShowable).empty();
  for (const OtherRestriction& other : otherRestrictions)
    if (!other.IsAcceptable(isAtLeastShowable)) return false;
  return true;
}

std::vector<core::EntityPtr> RestrictionsPack::GetAcceptableTargets(bool isAtLeastShowable) const {
  if (!hasTarget) return {};
  std::vector<core::EntityPtr> targets;
  for (const core::EntityPtr& candidate : targetRestriction.GetAcceptableEntities(isAtLeastShowable))
    if (OthersAcceptExcept(candidate.get(), isAtLeastShowable)) targets.push_back(candidate);
  return targets;
}

bool RestrictionsPack::CheckRestrictingEvent() const {
  if (!restrictByGameEvent) return true;
  // Say the bounds are 2 and 5 and the event last occurred on turn 10: turn 13 gives 3 and passes,
  // turn 16 gives 6 and fails.
  const RestrictingEvents::Occurrence occurrence = RestrictingEvents::Find(restrictingGameEventId);
  if (!occurrence.known) {
    platform::Log::Error("Restricting Game Event " + restrictingGameEventId + " для события was not found. It was not initialized?");
    return false;
  }
  if (!occurrence.turnOfLastOccurrence) return false;
  // Widening first keeps the subtraction from overflowing 32 bits.
  const std::int64_t turns = static_cast<std::int64_t>(RestrictingEvents::CurrentTurn()) - *occurrence.turnOfLastOccurrence;
  return minTurnsSinceRestrictingGameEventOccured <= turns && turns <= maxTurnsSinceRestrictingGameEventOccured;
}

std::string RestrictionsPack::PriceText() const {
  std::string text;
  const auto hero = RestrictionCandidates::Hero();
  if (!hero) return text;
  for (const TypedPrerequisite& typed : heroRestriction.typedPrerequisites)
    if (typed.type == RestrictionType::Price && typed.prerequisite) text += typed.prerequisite->ShortText(*hero) + " ";
  return text;
}

void RestrictionsPack::CheckData(std::vector<std::string>& problems) const {
  if (restrictByGameEvent && minTurnsSinceRestrictingGameEventOccured > maxTurnsSinceRestrictingGameEventOccured)
    problems.push_back("the turn window's minimum is above its maximum");
  if (restrictByGameEvent && restrictingGameEventId.empty()) problems.push_back("the turn window names no game event");
  // Problems are gathered apart first, so each can be prefixed with its place, such as
  // "otherRestrictions[1]: ". Restrictions whose has-flag is off are checked too.
  const auto add = [&problems](const std::string& where, const Restriction& restriction) {
    std::vector<std::string> own;
    restriction.CheckData(own);
    for (const std::string& problem : own) problems.push_back(where + ": " + problem);
  };
  add("targetRestriction", targetRestriction);
  add("heroRestriction", heroRestriction);
  for (std::size_t i = 0; i < otherRestrictions.size(); ++i) add("otherRestrictions[" + std::to_string(i) + "]", otherRestrictions[i]);
}

void RestrictionsPack::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("hasTarget", hasTarget);
  visitor.Field("targetRestriction", targetRestriction);
  visitor.Field("hasHeroRestriction", hasHeroRestriction);
  visitor.Field("heroRestriction", heroRestriction);
  visitor.Field("otherRestrictions", otherRestrictions);
  visitor.Field("restrictByGameEvent", restrictByGameEvent);
  visitor.Field("restrictingGameEventId", restrictingGameEventId);
  visitor.Field("minTurnsSinceRestrictingGameEventOccured", minTurnsSinceRestrictingGameEventOccured);
  visitor.Field("maxTurnsSinceRestrictingGameEventOccured", maxTurnsSinceRestrictingGameEventOccured);
}

}  // namespace project
