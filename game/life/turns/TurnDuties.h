#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/life/turns/TurnDuty.h"

namespace project {

class IMechanic;
class ITurnBased;

// The one fixed order of the yearly duties, and who carries out each of them at the moment it runs.
// A duty whose mechanic does not exist yet finds nobody and so does nothing. Finders answer fresh
// copies, so a duty may kill characters or change relations and pets while the loop runs.
class TurnDuties {
 public:
  using Finder = std::function<std::vector<std::shared_ptr<ITurnBased>>()>;
  using MechanicFinder = std::function<std::shared_ptr<IMechanic>()>;

  TurnDuties();

  static const std::vector<TurnDuty>& EndOfTurnOrder();
  static const std::vector<TurnDuty>& StartOfTurnOrder();

  // The turn-based objects of a duty now, in the order they are called.
  std::vector<std::shared_ptr<ITurnBased>> Performers(TurnDuty duty) const;
  std::shared_ptr<IMechanic> Mechanic(AgeMechanic mechanic) const;

  // Puts another finder in place of a duty's own (a mechanic's own wiring, or a test's recorder).
  void SetFinder(TurnDuty duty, Finder finder);
  void SetMechanicFinder(AgeMechanic mechanic, MechanicFinder finder);

 private:
  std::map<TurnDuty, Finder> finders;
  std::map<AgeMechanic, MechanicFinder> mechanicFinders;
};

}  // namespace project
