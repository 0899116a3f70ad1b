#include "game/events/validation/GameEventCatalogCheck.h"

#include <algorithm>
#include <set>

#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsIdsComponent.h"

namespace project {

namespace {

// The follow-ups a silent event launches without a choice: those of its first outcome.
std::vector<std::string> SilentFollowUps(const GameEventSettings& settings) {
  if (settings.isShowable || settings.outcomes.empty()) return {};
  return settings.outcomes.front().FollowUpIds();
}

}  // namespace

void GameEventCatalogCheck::AddEvent(const std::string& id, std::shared_ptr<const GameEventSettings> settings) {
  if (settings) events[id] = std::move(settings);
}

void GameEventCatalogCheck::AddCatalog(const std::string& where, std::shared_ptr<const GameEventsIdsComponent> catalog) {
  if (catalog) catalogs.emplace_back(where, std::move(catalog));
}

void GameEventCatalogCheck::AddNamedId(const std::string& where, const std::string& id) { namedIds.emplace_back(where, id); }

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
      if (std::find(catalog->Ids().begin(), catalog->Ids().end(), info.gameEventId) == catalog->Ids().end())
        problems.push_back(where + " offers '" + info.gameEventId + "' at age " + std::to_string(info.heroAge) + ", which its catalog lacks");
      if (info.heroAge < 0) problems.push_back(where + " offers '" + info.gameEventId + "' at a negative age");
    }
  }
  for (const auto& [where, id] : namedIds)
    if (!known(id)) problems.push_back(where + " names '" + id + "', which is no game event");
  CheckSilentCycles(problems);
}

void GameEventCatalogCheck::CheckSilentCycles(std::vector<std::string>& problems) const {
  // Depth-first over the silent events; a path that comes back to an event on it is a cycle.
  enum class Mark { None, OnPath, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::set<std::string> reported;
  const auto visit = [&](const auto& self, const std::string& id) -> void {
    marks[id] = Mark::OnPath;
    path.push_back(id);
    for (const std::string& next : SilentFollowUps(*events.at(id))) {
      const auto found = events.find(next);
      if (found == events.end() || found->second->isShowable) continue;
      if (marks[next] == Mark::OnPath) {
        const auto start = std::find(path.begin(), path.end(), next);
        std::string cycle;
        for (auto step = start; step != path.end(); ++step) cycle += *step + " -> ";
        if (reported.insert(next).second) problems.push_back("silent events lead to one another for ever: " + cycle + next);
      } else if (marks[next] == Mark::None) {
        self(self, next);
      }
    }
    path.pop_back();
    marks[id] = Mark::Done;
  };
  for (const auto& [id, settings] : events)
    if (!settings->isShowable && marks[id] == Mark::None) visit(visit, id);
}

}  // namespace project
