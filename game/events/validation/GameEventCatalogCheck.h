#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace project {

class GameEventSettings;
class GameEventsIdsComponent;

// The rules of the game events that need the whole catalog: every id an outcome, a catalog, an age
// record or another mechanic (the school's year end, the courses, a problem's resolving events) names is
// an event the catalog lists, and no silent events lead to one another in a cycle (each is finished
// inside the call that showed the previous one, so a cycle would never end). A mechanic that launches
// an event about one of its records (a problem's expiry, a curse's removal, a job's promotion) hands
// that record to the launched event alone, not to its follow-ups: so the event must hold, among its
// own effects, one of the kinds that act on the record, and those kinds belong in no other event.
// A shown event offers real choices: no outcome worse than an
// unconditional other on every stat with nothing in return, no two unconditional outcomes alike
// (OutcomeValue).
class GameEventCatalogCheck {
 public:
  void AddEvent(const std::string& id, std::shared_ptr<const GameEventSettings> settings, bool hasStory = false);
  void AddCatalog(const std::string& where, std::shared_ptr<const GameEventsIdsComponent> catalog);
  // An event id a field outside the events names; where says which field.
  void AddNamedId(const std::string& where, const std::string& id) { ExpectLaunch(where, id, {}); }
  // The event of the id is launched from where about a record; its own effects must include one of the kinds.
  void ExpectLaunch(const std::string& where, const std::string& eventId, const std::vector<std::string>& kinds);
  void Check(std::vector<std::string>& problems) const;

 private:
  struct Launch {
    std::string where;
    std::string eventId;
    std::vector<std::string> kinds;
  };

  void CheckSilentCycles(std::vector<std::string>& problems) const;
  void CheckOutcomeChoices(std::vector<std::string>& problems) const;
  void CheckLaunches(std::vector<std::string>& problems) const;

  std::map<std::string, std::shared_ptr<const GameEventSettings>> events;
  std::set<std::string> withStory;
  std::vector<std::pair<std::string, std::shared_ptr<const GameEventsIdsComponent>>> catalogs;
  std::vector<Launch> launches;
};

}  // namespace project
