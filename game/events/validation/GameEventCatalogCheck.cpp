/*
 * Gathers events, catalogs and expected launches first, then checks how they refer to one another.
 * Check must come after all the Add and Expect calls, since an id counts as unknown when its event
 * has not been added yet. It appends its findings to the caller's list and changes no state. The
 * id-to-settings map is shared by the passes: links and catalogs, launches, endless silent chains,
 * and the choices of shown events.
 */
#include "game/events/validation/GameEventCatalogCheck.h"

#include <algorithm>
#include <set>

#include "game/events/effects/GameEffect.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsIdsComponent.h"
#include "game/events/validation/OutcomeValue.h"

namespace project {

namespace {

// The follow-ups a silent event launches without a choice: those of its first outcome.
std::vector<std::string> SilentFollowUps(const GameEventSettings& settings) {
  // A shown event or one without outcomes yields nothing, which also guards the call to front().
  if (settings.isShowable || settings.outcomes.empty()) return {};
  return settings.outcomes.front().FollowUpIds();
}

}  // namespace

void GameEventCatalogCheck::AddEvent(const std::string& id, std::shared_ptr<const GameEventSettings> settings, bool hasStory) {
  // Null settings are left out, so the passes can dereference the map's values without a test.
  // Adding an id again replaces its settings.
  if (settings) events[id] = std::move(settings);
  if (hasStory) withStory.insert(id);
}

void GameEventCatalogCheck::AddCatalog(const std::string& where, std::shared_ptr<const GameEventsIdsComponent> catalog) {
  if (catalog) catalogs.emplace_back(where, std::move(catalog));
}

void GameEventCatalogCheck::ExpectLaunch(const std::string& where, const std::string& eventId, const std::vector<std::string>& kinds) {
  // The kinds may be empty: the launch is then checked only for an event that exists and is
  // listed.
  launches.push_back({where, eventId, kinds});
}

void GameEventCatalogCheck::Check(std::vector<std::string>& problems) const {
  const auto known = [this](const std::string& id) { return events.count(id) != 0; };
  for (const auto& [id, settings] : events)
    for (std::size_t i = 0; i < settings->outcomes.size(); ++i)
      for (const std::string& next : settings->outcomes[i].FollowUpIds())
        if (!known(next)) problems.push_back(id + " outcomes[" + std::to_string(i) + "] leads to '" + next + "', which is no game event");
  for (const auto& [where, catalog] : catalogs) {
    for (const std::string& id : catalog->Ids())
      if (!known(id)) problems.push_back(where + " lists '" + id + "', which is no game event");
    for (const AgeAndGameEventInfo& info : catalog->ageEvents) {
      // An age event must be among the ids of its own catalog. The loop above has already tested
      // the listed ids against the known events.
      if (std::find(catalog->Ids().begin(), catalog->Ids().end(), info.gameEventId) == catalog->Ids().end())
        problems.push_back(where + " offers '" + info.gameEventId + "' at age " + std::to_string(info.heroAge) + ", which its catalog lacks");
      if (info.heroAge < 0) problems.push_back(where + " offers '" + info.gameEventId + "' at a negative age");
    }
  }
  CheckLaunches(problems);
  CheckSilentCycles(problems);
  CheckOutcomeChoices(problems);
}

void GameEventCatalogCheck::CheckOutcomeChoices(std::vector<std::string>& problems) const {
  // The pointer handed out still belongs to the events map; an unknown id gives null.
  const OutcomeValue::EventLookup lookup = [this](const std::string& id) -> const GameEventSettings* {
    const auto found = events.find(id);
    return found == events.end() ? nullptr : found->second.get();
  };
  const OutcomeValue::StoryLookup story = [this](const std::string& id) { return withStory.count(id) != 0; };
  for (const auto& [id, settings] : events) {
    // A silent event takes its first outcome unseen.
    if (!settings->isShowable) continue;
    const auto& outcomes = settings->outcomes;
    std::vector<OutcomeValue> values;
    // Built in step with the outcomes, so values[i] always describes outcomes[i].
    for (const Outcome& outcome : outcomes) values.push_back(OutcomeValue::Of(outcome, lookup, story));
    for (std::size_t i = 0; i < outcomes.size(); ++i)
      for (std::size_t j = 0; j < outcomes.size(); ++j) {
        // A conditional outcome may be better: the other is the way out for whoever cannot take it.
        if (j == i || outcomes[j].hasRestrictions) continue;
        const std::string at = id + " outcomes[" + std::to_string(i) + "]";
        // The break leaves at most one finding per outcome, however many others beat it. Outcome i
        // may itself be conditional here; only the better one must be open to everybody.
        if (values[i].IsWorseThan(values[j])) {
          problems.push_back(at + " is worse than outcomes[" + std::to_string(j) + "] on every stat and gains nothing in return");
          break;
        }
        // Looking only at earlier outcomes reports an equal pair once, on the later one: if 0 and
        // 2 match, only 2 is named.
        if (j < i && !outcomes[i].hasRestrictions && values[i].IsSameAs(values[j])) {
          problems.push_back(at + " changes the same stats as outcomes[" + std::to_string(j) + "] and tells no story: the choice is empty");
          break;
        }
      }
  }
}

void GameEventCatalogCheck::CheckLaunches(std::vector<std::string>& problems) const {
  // event id -> the record kinds some launch hands to it
  std::map<std::string, std::set<std::string>> handed;
  // Kinds that at least one launch asks for. An effect of another kind may sit in any event and is
  // passed over in the second pass below.
  std::set<std::string> bound;
  for (const Launch& launch : launches) {
    bound.insert(launch.kinds.begin(), launch.kinds.end());
    // The entry is made even when the launch names no kinds, so finding an event id in this map
    // does not yet prove that a kind was handed to it.
    handed[launch.eventId].insert(launch.kinds.begin(), launch.kinds.end());
    const auto found = events.find(launch.eventId);
    if (found == events.end()) {
      problems.push_back(launch.where + " names '" + launch.eventId + "', which is no game event");
      continue;
    }
    // The game finds a launched event by id in the manager's catalog only.
    const bool listed = std::any_of(catalogs.begin(), catalogs.end(), [&](const auto& catalog) {
      return std::find(catalog.second->Ids().begin(), catalog.second->Ids().end(), launch.eventId) != catalog.second->Ids().end();
    });
    // With no catalog added there is nothing to compare against, and without the empty test every
    // launch of a known event would be reported.
    if (!catalogs.empty() && !listed) problems.push_back(launch.where + " names '" + launch.eventId + "', which no event catalog lists");
    if (launch.kinds.empty()) continue;
    const auto& effects = found->second->gameEffects;
    // One effect of one of the kinds is enough; null effects are skipped.
    const bool held = std::any_of(effects.begin(), effects.end(), [&](const auto& effect) {
      return effect && std::find(launch.kinds.begin(), launch.kinds.end(), effect->Kind()) != launch.kinds.end();
    });
    if (!held) {
      std::string names;
      for (const std::string& kind : launch.kinds) names += (names.empty() ? "" : " or ") + kind;
      problems.push_back(launch.where + " launches '" + launch.eventId + "', whose own effects hold no " + names);
    }
  }
  // The opposite direction, which needs the launches fully gathered above. If a launch hands kind
  // K to event X, and event Y also holds an effect of kind K, Y is reported unless some launch
  // hands K to Y as well.
  for (const auto& [id, settings] : events)
    for (std::size_t i = 0; i < settings->gameEffects.size(); ++i) {
      const auto& effect = settings->gameEffects[i];
      if (!effect || !bound.count(effect->Kind())) continue;
      const auto to = handed.find(id);
      if (to == handed.end() || !to->second.count(effect->Kind()))
        problems.push_back(id + " gameEffects[" + std::to_string(i) + "]: a " + effect->Kind() +
                           " acts only in the event launched about its record, and nothing launches '" + id + "' so");
    }
}

void GameEventCatalogCheck::CheckSilentCycles(std::vector<std::string>& problems) const {
  // Depth-first over the silent events; a path that comes back to an event on it is a cycle.
  enum class Mark { None, OnPath, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::set<std::string> reported;
  // A lambda cannot name itself, so it receives itself as its first argument. Each id passed in
  // must be a key of events, because at() throws otherwise; both callers make sure of that.
  const auto visit = [&](const auto& self, const std::string& id) -> void {
    marks[id] = Mark::OnPath;
    path.push_back(id);
    for (const std::string& next : SilentFollowUps(*events.at(id))) {
      const auto found = events.find(next);
      // A shown event breaks the chain, since the player has to choose there. Unknown ids were
      // already reported by Check.
      if (found == events.end() || found->second->isShowable) continue;
      if (marks[next] == Mark::OnPath) {
        // The path may begin with events that only lead into the cycle. With A, B, C on it and C
        // leading back to B, the text is "B -> C -> B" and A is left out.
        const auto start = std::find(path.begin(), path.end(), next);
        std::string cycle;
        for (auto step = start; step != path.end(); ++step) cycle += *step + " -> ";
        // Several events can lead back to the same one; only the first such return is reported.
        if (reported.insert(next).second) problems.push_back("silent events lead to one another for ever: " + cycle + next);
      } else if (marks[next] == Mark::None) {
        self(self, next);
      }
    }
    path.pop_back();
    marks[id] = Mark::Done;
  };
  // Starting from each unvisited silent event also reaches cycles that no other event leads into.
  for (const auto& [id, settings] : events)
    if (!settings->isShowable && marks[id] == Mark::None) visit(visit, id);
}

}  // namespace project
