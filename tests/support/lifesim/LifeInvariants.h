#pragma once

#include <string>
#include <vector>

namespace project::lifesim {

class LifeGame;

// The rules every moment of a life keeps. Each check adds one line per broken rule, naming the moment
// ("turn 12, after BuyItem"), the check and the entity.
class LifeInvariants {
 public:
  using Findings = std::vector<std::string>;

  // Every rule that holds at any moment.
  static void CheckAlways(LifeGame& game, const std::string& when, Findings& findings);
  // Rules of the player's part of a year, once its start is done (the age windows).
  static void CheckYearStarted(LifeGame& game, const std::string& when, Findings& findings);
  // Rules of a finished life.
  static void CheckDeath(LifeGame& game, const std::string& when, Findings& findings);

  static void MoneyAndReservesNotNegative(LifeGame& game, const std::string& when, Findings& findings);
  static void QueueHoldsLiveInstances(LifeGame& game, const std::string& when, Findings& findings);
  static void NoDanglingReferences(LifeGame& game, const std::string& when, Findings& findings);
  static void DerivedListsMatchTheirSources(LifeGame& game, const std::string& when, Findings& findings);
  static void OnlyTheLivingHoldJobs(LifeGame& game, const std::string& when, Findings& findings);
  static void MechanicsActiveInsideTheirWindows(LifeGame& game, const std::string& when, Findings& findings);
  static void StoryLogHasAYearPerTurn(LifeGame& game, const std::string& when, Findings& findings);
};

}  // namespace project::lifesim
