/*
 * Resolves one choice into its display name, its availability and the event that follows. The type
 * decides which fields count: a direct outcome uses its single id, a strategy outcome its
 * candidate list and the strategy that picks from it. Ids become events through
 * OutcomeStrategy::EventOf on each call, so no event is cached here.
 */
#include "game/events/outcomes/Outcome.h"

#include "game/events/gameevents/GameEvent.h"
#include "platform/core/Log.h"

namespace project {

std::string Outcome::Name() const {
  if (hasName) return nameLT.Localize();
  std::string id;
  if (isStrategy()) {
    // Checked first because front() on an empty vector is undefined behaviour.
    if (strategyGameEventIds.empty()) return {};
    // Only a preview: the strategy may later pick another candidate than the one named here.
    id = strategyGameEventIds.front();
  } else if (isDirect()) {
    id = directGameEventId;
  } else {
    return "Do something";
  }
  const auto next = OutcomeStrategy::EventOf(id);
  return next ? next->Name() : std::string();
}

bool Outcome::IsAcceptable(const core::Entity* target, bool isAtLeastShowable) const {
  // The restrictions are consulted only when the flag is set, so data left in them has no effect
  // without it.
  return !hasRestrictions || restrictions.IsAcceptable(target, isAtLeastShowable);
}

std::shared_ptr<GameEvent> Outcome::GetOutcomeEvent(const core::EntityPtr& invoker) const {
  if (isDirect()) return directGameEventId.empty() ? nullptr : OutcomeStrategy::EventOf(directGameEventId);
  if (isStrategy()) return outcomeStrategy ? outcomeStrategy->GetOutcomeEvent(invoker, strategyGameEventIds) : nullptr;
  platform::Log::Error("Something went wrong.");
  return nullptr;
}

std::vector<core::LocalizationKeyValuePair> Outcome::LocalizationKeyValue() const {
  if (!hasName) return {};
  return {nameLT.LocalizationKeyValue()};
}

std::vector<std::string> Outcome::FollowUpIds() const {
  // An empty id is left out, so a direct outcome without a follow-up gives an empty list instead
  // of a list with one blank id.
  if (isDirect()) return directGameEventId.empty() ? std::vector<std::string>{} : std::vector<std::string>{directGameEventId};
  if (isStrategy()) return strategyGameEventIds;
  return {};
}

void Outcome::CheckData(std::vector<std::string>& problems) const {
  if (!isDirect() && !isStrategy()) problems.push_back("an outcome of an unknown type " + std::to_string(static_cast<int>(type)));
  if (isStrategy()) {
    if (!outcomeStrategy) {
      problems.push_back("a strategy outcome without a strategy");
    } else {
      // The minimum comes from the strategy itself: with one candidate, a strategy that needs two
      // is reported here, and its GetOutcomeEvent would return null.
      if (strategyGameEventIds.size() < outcomeStrategy->MinimumCandidates())
        problems.push_back("the strategy " + outcomeStrategy->Kind() + " needs " + std::to_string(outcomeStrategy->MinimumCandidates()) +
                           " candidates, the outcome names " + std::to_string(strategyGameEventIds.size()));
      outcomeStrategy->CheckData(problems);
    }
  }
  if (hasRestrictions) restrictions.CheckData(problems);
}

void Outcome::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("hasName", hasName);
  visitor.Field("nameLT", nameLT);
  visitor.Field("type", type);
  visitor.Field("directGameEventId", directGameEventId);
  visitor.Field("outcomeStrategy", outcomeStrategy);
  visitor.Field("strategyGameEventIds", strategyGameEventIds);
  visitor.Field("hasRestrictions", hasRestrictions);
  visitor.Field("restrictions", restrictions);
}

}  // namespace project
