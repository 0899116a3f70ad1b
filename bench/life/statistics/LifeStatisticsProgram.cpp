// Plays seeded lives of the headless driver with each player strategy and prints the table of
// LifeStatistics, then the pack's balance goals for those lives, and on request the story logs of the
// first random lives. Run from the release build: lifesim_life_stats --lives 200
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tests/support/lifesim/HeadlessWorld.h"
#include "platform/core/Log.h"
#include "tests/support/lifesim/LifeStatistics.h"

namespace {

using project::lifesim::LifeRecord;
using project::lifesim::LifeStatistics;
using project::lifesim::PlayerStrategy;

// The result points at the records the statistics hold instead of copying them, so use it before
// more lives are added.
std::vector<const LifeRecord*> LivesOf(const LifeStatistics& statistics, PlayerStrategy strategy) {
  std::vector<const LifeRecord*> own;
  for (const LifeRecord& life : statistics.Lives())
    if (life.strategy == strategy) own.push_back(&life);
  return own;
}

// Sorts the ages and takes the middle one; an even count takes the upper of the two, so 60, 70,
// 80, 90 gives 80 with no averaging. No lives give 0.
int Median(const std::vector<const LifeRecord*>& lives) {
  std::vector<int> ages;
  for (const LifeRecord* life : lives) ages.push_back(life->ageAtDeath);
  if (ages.empty()) return 0;
  std::sort(ages.begin(), ages.end());
  return ages[ages.size() / 2];
}

// Percentage of yes among the lives that have an answer; an empty optional leaves a life out of
// both counts. Of 10 lives with 2 unanswered and 6 yes, the share is 6 of 8, or 75. No answers
// give 0.
double Share(const std::vector<const LifeRecord*>& lives, const auto& answer) {
  int yes = 0;
  int known = 0;
  for (const LifeRecord* life : lives)
    if (const std::optional<bool> value = answer(*life)) {
      ++known;
      yes += *value ? 1 : 0;
    }
  return known == 0 ? 0 : 100.0 * yes / known;
}

// Only prints the verdict: a missed goal does not change the exit code.
void Goal(bool met, const std::string& text) { std::cout << (met ? "  met     " : "  NOT MET ") << text << "\n"; }

// The goals the pack is balanced to, over the random players' lives (the two sides' victories over
// the players who always choose that side, the lengths of life over the careful and reckless ones).
void PrintGoals(const LifeStatistics& statistics) {
  const auto random = LivesOf(statistics, PlayerStrategy::Random);
  // Without random lives even the careful, light and darkness goals further down are skipped, and
  // this return also keeps the later divisions by random.size() from dividing by zero.
  if (random.empty()) return;
  std::cout << "\nGoals over " << random.size() << " random lives\n";
  const double parents10 = Share(random, [](const LifeRecord& life) { return life.bothParentsAliveAt10; });
  Goal(parents10 >= 70, fmt::format("both parents alive at 10 in at least 70% of lives: {:.1f}%", parents10));
  const double parents18 = Share(random, [](const LifeRecord& life) { return life.aParentAliveAt18; });
  Goal(parents18 >= 85, fmt::format("a parent alive at 18 in at least 85%: {:.1f}%", parents18));
  const double funeral = Share(random, [](const LifeRecord& life) { return std::optional<bool>(life.funerals > 0); });
  Goal(funeral >= 90, fmt::format("a funeral in at least 90%: {:.1f}%", funeral));
  // -1 means no debt was found; it meets the goal and is printed as the youngest age. Otherwise
  // the lowest age over all random lives decides, so a single debt at 15 misses it.
  int youngestDebt = -1;
  for (const LifeRecord* life : random)
    for (const auto& [id, age] : life->problems)
      if (id == "Debts" && (youngestDebt < 0 || age < youngestDebt)) youngestDebt = age;
  Goal(youngestDebt < 0 || youngestDebt >= 16, fmt::format("no debt before 16: the youngest at {}", youngestDebt));
  const int median = Median(random);
  Goal(median >= 65 && median <= 85, fmt::format("median age at death 65 to 85: {}", median));

  std::map<std::string, int> seen;
  std::map<std::string, int> total;
  for (const LifeRecord& life : statistics.Lives())
    for (const auto& [id, times] : life.occurrences) {
      // Adding 0 still creates the entry, which is how an event that never happened gets into the
      // unseen list. Lives are counted here for all strategies, while total sums repeats for the
      // random ones only.
      seen[id] += times > 0 ? 1 : 0;
      if (life.strategy == PlayerStrategy::Random) total[id] += times;
    }
  std::string unseen;
  for (const auto& [id, lives] : seen)
    if (lives == 0) unseen += " " + id;
  Goal(unseen.empty(), "every event seen in some life of any player:" + (unseen.empty() ? std::string(" yes") : unseen));
  std::string often;
  // Over 200 lives, 400 occurrences average exactly 2 and pass, while 401 put the event on the
  // list.
  for (const auto& [id, times] : total)
    if (static_cast<double>(times) / static_cast<double>(random.size()) > 2) often += fmt::format(" {} ({:.1f})", id, times / static_cast<double>(random.size()));
  Goal(often.empty(), "events over twice a life on average (yearly ones and the player's own interactions may be):" + often);

  std::map<int, std::pair<int, int>> bands;  // band -> plot picks, picks
  for (const LifeRecord* life : random)
    for (const auto& year : life->years)
      if (year.pick != '-') {
        // Integer division picks the band: were BandYears 10, age 37 would go to band 3. A new
        // band starts with both counts at 0.
        auto& [plot, picks] = bands[year.age / LifeStatistics::BandYears];
        plot += year.pick == 'P' ? 1 : 0;
        ++picks;
      }
  double worst = 0;
  int worstBand = 0;
  // Bands with fewer than 20 picks are passed over, so 3 plot picks of 4 do not count as 75%. On a
  // tie the youngest band stays, since the map runs upwards and the test is strict. If no band
  // qualifies, worst stays 0 and the goal is met.
  for (const auto& [band, counts] : bands)
    if (counts.second >= 20 && 100.0 * counts.first / counts.second > worst) {
      worst = 100.0 * counts.first / counts.second;
      worstBand = band;
    }
  Goal(worst <= 40, fmt::format("plot events at most 40% of the picks in every band (of 20 picks or more): the most {:.1f}% at {}-{}", worst,
                                worstBand * LifeStatistics::BandYears, worstBand * LifeStatistics::BandYears + LifeStatistics::BandYears - 1));

  const auto careful = LivesOf(statistics, PlayerStrategy::Careful);
  const auto reckless = LivesOf(statistics, PlayerStrategy::Reckless);
  // Both groups must have been played; equal medians do not meet the goal.
  if (!careful.empty() && !reckless.empty())
    Goal(Median(careful) > Median(reckless), fmt::format("careful players live longer: median {} against {}", Median(careful), Median(reckless)));
  const auto light = LivesOf(statistics, PlayerStrategy::Light);
  if (!light.empty()) {
    const double won = Share(light, [](const LifeRecord& life) { return std::optional<bool>(life.lightWon); });
    Goal(won > 0, fmt::format("light wins for the players of light: {:.1f}%", won));
  }
  const auto darkness = LivesOf(statistics, PlayerStrategy::Darkness);
  if (!darkness.empty()) {
    const double won = Share(darkness, [](const LifeRecord& life) { return std::optional<bool>(life.darknessWon); });
    Goal(won > 0, fmt::format("darkness wins for the players of darkness: {:.1f}%", won));
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays seeded lives with each player strategy and prints their statistics"};
  int lives = 200;
  std::uint64_t firstSeed = 1;
  std::vector<std::string> strategyNames;
  std::string dataFolder = LIFESIM_DATA_DIR;
  int stories = 0;
  bool errors = false;
  int roundTrip = 0;
  app.add_option("--lives", lives, "lives per strategy")->check(CLI::PositiveNumber);
  app.add_option("--first-seed", firstSeed, "the seed of the first life");
  app.add_option("--strategies", strategyNames, "random, first, careful, reckless, light, darkness (all by default)");
  app.add_option("--data-dir", dataFolder, "the designer data");
  app.add_option("--stories", stories, "print the story logs of this many random lives");
  app.add_option("--round-trip", roundTrip, "save and load each game every this many years (0 never)");
  app.add_flag("--errors", errors, "list the errors the lives logged, each with the number of times");
  // The macro returns from main on a bad option or --help, so no life is played then.
  CLI11_PARSE(app, argc, argv);

  std::vector<PlayerStrategy> strategies;
  // Strategies run in the order of AllStrategies, whatever the order on the command line. An
  // unknown name is passed over as long as another one matches.
  for (const PlayerStrategy strategy : project::lifesim::AllStrategies())
    if (strategyNames.empty() || std::find(strategyNames.begin(), strategyNames.end(), project::lifesim::StrategyName(strategy)) != strategyNames.end())
      strategies.push_back(strategy);
  if (strategies.empty()) {
    std::cerr << "no known strategy among those named\n";
    return 1;
  }

  // The lives' own log lines stay in their records; the console shows the table.
  platform::Log::SetConsoleEnabled(false);
  project::lifesim::HeadlessWorld world(dataFolder);
  LifeStatistics statistics;
  for (const PlayerStrategy strategy : strategies) {
    // Each strategy gets the same seeds, so the groups differ by player and not by seed:
    // --first-seed 5 --lives 3 plays 5, 6 and 7 for each.
    for (int i = 0; i < lives; ++i) statistics.Add(LifeStatistics::PlayLife(world, strategy, firstSeed + static_cast<std::uint64_t>(i), roundTrip));
    std::cerr << project::lifesim::StrategyName(strategy) << ": " << lives << " lives played\n";
  }
  std::cout << statistics.Table();
  PrintGoals(statistics);
  if (errors) {
    std::map<std::string, int> times;
    for (const LifeRecord& life : statistics.Lives())
      for (const std::string& error : life.errors) ++times[error];
    std::cout << "\nErrors logged\n";
    for (const auto& [error, count] : times) std::cout << "  " << count << " x " << error << "\n";
  }
  // told advances for random lives only, because the strategy test comes first; with --stories 2
  // it lets 0 and 1 through.
  int told = 0;
  for (const LifeRecord& life : statistics.Lives())
    if (life.strategy == PlayerStrategy::Random && told++ < stories)
      std::cout << "\nThe life of seed " << life.seed << ", dead at " << life.ageAtDeath << ":\n" << life.storyLog;
  return 0;
}
