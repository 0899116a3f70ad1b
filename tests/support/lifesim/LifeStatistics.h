#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/lifesim/LifeRun.h"
#include "tests/support/lifesim/PlayerStrategy.h"

namespace project::lifesim {

class HeadlessWorld;

// The hero's state at one year's start (once its duties ran, before the player answers anything).
struct YearSample {
  int age = 0;
  float money = 0;
  float health = 0;
  float happiness = 0;
  float intelligence = 0;
  float karma = 0;
  bool employed = false;
  // What the year's pick launched: 'P' a plot event, 'R' a random one, '-' neither.
  char pick = '-';
};

// What one life showed, read from the running game as it was played.
struct LifeRecord {
  PlayerStrategy strategy = PlayerStrategy::Random;
  std::uint64_t seed = 0;
  bool died = false;
  int ageAtDeath = 0;
  // Nothing when the life ended before that birthday.
  std::optional<bool> bothParentsAliveAt10;
  std::optional<bool> aParentAliveAt18;
  int characterDeaths = 0;
  int funerals = 0;
  float light = 0;
  float darkness = 0;
  bool lightWon = false;
  bool darknessWon = false;
  std::vector<YearSample> years;
  // Every catalog event, with how often it occurred.
  std::map<std::string, int> occurrences;
  // Each problem the hero had, with the age it arose at.
  std::vector<std::pair<std::string, int>> problems;
  std::string storyLog;
  std::vector<std::string> errors;
  std::size_t findings = 0;
};

// Lives of the headless driver told as figures: it plays seeded lives with each player strategy and
// prints one table over them, a column per strategy (age at death, parents and funerals, light and
// darkness, the year's picks, problems, jobs, money and stats by age band, and every event's
// occurrences per life). The tool to balance the pack with.
class LifeStatistics {
 public:
  static constexpr int BandYears = 5;

  // One life of the strategy's player, from a new game to the hero's death; saved and loaded every
  // roundTripEvery years (0 never), as the whole-life tests do.
  static LifeRecord PlayLife(HeadlessWorld& world, PlayerStrategy strategy, std::uint64_t seed, int roundTripEvery = 0);

  void Add(LifeRecord life);
  // The table: a header line naming the strategies, then one line per figure, "label | cell | ...".
  std::string Table() const;
  const std::vector<LifeRecord>& Lives() const { return lives; }

 private:
  std::vector<LifeRecord> lives;
};

}  // namespace project::lifesim
