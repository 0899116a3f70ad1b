#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/life/creatures/Gender.h"
#include "platform/core/RandomRange.h"
#include "platform/reactive/IDisposable.h"
#include "tests/support/lifesim/LifeGame.h"
#include "tests/support/lifesim/LifeInvariants.h"
#include "tests/support/lifesim/PlayerSteps.h"

namespace project::lifesim {

struct LifeSettings {
  std::uint64_t seed = 1;
  Gender gender = Gender::Female;
  std::string name = "Ada";
  // A life still going after this many years is a failure: the pack must end every life.
  int turnCap = 150;
  // Optional steps the player tries each year.
  int stepsPerYear = 4;
  // Every this many years the game is saved, loaded into a fresh game and saved again; 0 never.
  int roundTripEvery = 0;
  bool checkInvariants = true;
  // How the player answers the events.
  PlayerStrategy strategy = PlayerStrategy::Random;
};

struct LifeReport {
  int turns = 0;
  int ageAtDeath = 0;
  bool died = false;
  int roundTrips = 0;
  LifeInvariants::Findings findings;
  // The errors the game logged.
  std::vector<std::string> errors;
  std::map<std::string, int> stepsTaken;
};

// One life played by a seeded player from a new game to the hero's death, the rules checked after
// every step and every year. The game's two random sources and the player's are the run's own, so a
// run can be taken (its game's bytes and the three draws' states) and continued from elsewhere.
class LifeRun {
 public:
  LifeRun(HeadlessWorld& world, LifeSettings settings);
  ~LifeRun();
  LifeRun(const LifeRun&) = delete;
  LifeRun& operator=(const LifeRun&) = delete;

  // A new game and its hero; the first year has started.
  void Begin();
  // The player's part of the year: the events answered and the optional steps tried.
  void PlayersPart();
  // The end of the year, as the summary screen asks for it; the year may wait for events.
  void EndYear();
  // Answers the events until the year has ended and the next one started.
  void FinishYear();
  // The three phases; false once the hero is dead and nothing is left to answer.
  bool PlayYear();
  // Plays to the end (or the cap) and reports; eachYear is called once the first year has started and
  // again after every year played (the next one started).
  LifeReport PlayToDeath(const std::function<void()>& eachYear = {});

  bool IsOver() const;
  bool IsAwaitingEvents() const;
  int Turn() const;

  struct Snapshot {
    LifeGame::Bytes bytes;
    platform::RandomRange engineDraws;
    platform::RandomRange shuffleDraws;
    Choices player;
    int turn = 0;
  };
  Snapshot Take() const;
  // The snapshot's game loaded into a fresh game and its draws continued.
  void Restore(const Snapshot& snapshot);
  // Save, load into a fresh game, save again: the bytes must not change.
  void RoundTrip();

  LifeGame& Game() { return game; }
  const LifeReport& Report() const { return report; }

 private:
  std::string When(const std::string& moment) const;
  void Check(const std::string& moment);
  void AnswerAll(const std::string& moment);
  void FollowTurns();
  void Play(const PlayerStep& step);

  HeadlessWorld& world;
  LifeSettings settings;
  LifeGame game;
  Choices choices;
  std::shared_ptr<platform::RandomRange> engineDraws;
  std::shared_ptr<platform::RandomRange> shuffleDraws;
  platform::Disposable turnWatch;
  int expectedTurn = 0;
  int turnBeforeEnd = 0;
  LifeReport report;
};

}  // namespace project::lifesim
