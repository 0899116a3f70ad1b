#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace project {

class GameEventSettings;
class GameEventsIdsComponent;

// The rules of the game events that need the whole catalog: every id an outcome, a catalog, an age
// record or another mechanic (the school's year end, the courses) names is an event, and no silent events lead to one another in a cycle (each is finished
// inside the call that showed the previous one, so a cycle would never end).
class GameEventCatalogCheck {
 public:
  void AddEvent(const std::string& id, std::shared_ptr<const GameEventSettings> settings);
  void AddCatalog(const std::string& where, std::shared_ptr<const GameEventsIdsComponent> catalog);
  // An event id a field outside the events names; where says which field.
  void AddNamedId(const std::string& where, const std::string& id);
  void Check(std::vector<std::string>& problems) const;

 private:
  void CheckSilentCycles(std::vector<std::string>& problems) const;

  std::map<std::string, std::shared_ptr<const GameEventSettings>> events;
  std::vector<std::pair<std::string, std::shared_ptr<const GameEventsIdsComponent>>> catalogs;
  std::vector<std::pair<std::string, std::string>> namedIds;
};

}  // namespace project
