/*
 * Plays whole lives, keeps a record of each and turns the records into a text table with a column
 * per player strategy. PlayLife runs one life while a watcher samples the hero at each year's
 * start and reads the totals at the end; the resulting record is handed to Add by the caller.
 * Table then works on the stored records alone and needs no game. It first collects its rows as
 * text and lays them out last, when the longest label is known.
 */
#include "tests/support/lifesim/LifeStatistics.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/problems/Problem.h"
#include "game/events/problems/ProblemSource.h"
#include "game/events/problems/ProblemsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/IntelligenceStat.h"
#include "game/life/creatures/KarmaStat.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/world/LightAndDarkness.h"
#include "game/life/world/LightAndDarknessStatusComponent.h"
#include "tests/support/lifesim/HeadlessWorld.h"

namespace project::lifesim {

namespace {

// A hero without the stat reads as 0, which the table cannot tell from a real 0.
template <class Stat>
float Current(const Hero& hero) {
  const auto stat = hero.GetEntity()->Get<Stat>();
  return stat ? static_cast<float>(stat->Current()) : 0;
}

bool AnyAlive(const Hero& hero, const std::string& relationId) { return !hero.Relations()->GetAliveNpcs(relationId).empty(); }

// Reads the game at each year's start: the hero's state, the parents at 10 and 18, and which event the
// year's pick launched (the plot or random instances made since the last look).
class LifeWatch {
 public:
  // Keeps a reference, so the record must outlive the watch.
  explicit LifeWatch(LifeRecord& record) : record(record) {}

  void YearStarted(LifeRun& run) {
    const auto hero = run.Game().GetHero();
    const auto events = run.Game().Events();
    // No sample is taken for a dead hero, so the samples cover only years the hero began alive.
    if (!hero || !events || hero->Status() == CharacterStatus::Dead) return;
    YearSample sample;
    sample.age = hero->Age();
    sample.money = static_cast<float>(hero->Money()->MoneyLeft());
    sample.health = Current<HealthStat>(*hero);
    sample.happiness = Current<HappinessStat>(*hero);
    sample.intelligence = Current<IntelligenceStat>(*hero);
    sample.karma = Current<KarmaStat>(*hero);
    sample.employed = hero->CurrentJob() != nullptr;
    const auto& instances = events->Instances();
    // Looks only at instances added since the last call: with 12 seen and 15 present it reads
    // indexes 12 to 14. This relies on the list keeping its order and growing at its end.
    for (std::size_t i = seenInstances; i < instances.size(); ++i) {
      const auto event = instances[i]->GetGameEvent();
      // An instance with an invoker was launched by something else and is no pick of the year's
      // own.
      if (!event || instances[i]->Invoker()) continue;
      // Plot wins over random in either order: it overwrites an earlier 'R', while 'R' is set only
      // as long as nothing has been picked. A year with neither keeps '-'.
      if (TriggerTypesExtensions::IsOfType(event->Settings().tags, Tags::Plot))
        sample.pick = 'P';
      else if (sample.pick == '-' && TriggerTypesExtensions::IsOfType(event->Settings().tags, Tags::Random))
        sample.pick = 'R';
    }
    seenInstances = instances.size();
    // Set only by the sample at exactly this age, so a life that ends sooner leaves the field
    // untouched. At 10 both parents must live, at 18 one is enough.
    if (sample.age == 10) record.bothParentsAliveAt10 = AnyAlive(*hero, "Mother") && AnyAlive(*hero, "Father");
    if (sample.age == 18) record.aParentAliveAt18 = AnyAlive(*hero, "Mother") || AnyAlive(*hero, "Father");
    record.years.push_back(sample);
  }

  // Reads the totals from the run's game, so it has to be called while the run still exists; the
  // run's destructor closes the game.
  void LifeEnded(LifeRun& run) {
    const auto hero = run.Game().GetHero();
    const auto events = run.Game().Events();
    if (!hero || !events) return;
    for (const auto& character : hero->Relations()->GetCharacters())
      if (character->Status() == CharacterStatus::Dead) ++record.characterDeaths;
    for (const auto& event : events->Elements()) {
      // Events that occurred 0 times are stored too. The table's count of events never seen
      // depends on these entries.
      record.occurrences[event->Id()] = event->TimesOccured();
      if (TriggerTypesExtensions::IsOfType(event->Settings().tags, Tags::Death)) record.funerals += event->TimesOccured();
    }
    // The age grows by one per turn, so this offset turns a turn number into an age. A hero aged
    // 75 at turn 70 gives 5, and a problem created at turn 12 then arose at age 17.
    const int ageAtTurnZero = hero->Age() - run.Turn();
    if (const auto problems = GameManagers::Find<ProblemsManager>())
      for (const auto& source : problems->Elements())
        for (const auto& problem : source->Problems()) record.problems.emplace_back(problem->Id(), problem->TurnCreated() + ageAtTurnZero);
    // Without this manager the light and darkness fields keep their initial values.
    if (const auto balance = GameManagers::Find<LightAndDarkness>()) {
      record.light = balance->Light();
      record.darkness = balance->Darkness();
      if (const auto status = balance->GetEntity()->Get<LightAndDarknessStatusComponent>()) {
        record.lightWon = status->isLightWon;
        record.darknessWon = status->isDarknessWon;
      }
    }
    record.storyLog = events->GetStoryLog();
  }

 private:
  LifeRecord& record;
  std::size_t seenInstances = 0;
};

// The number of decimals fills the inner braces of the format, so Number(12.36) gives "12.4".
std::string Number(double value, int decimals = 1) { return fmt::format("{:.{}f}", value, decimals); }

// An empty whole gives 0 instead of a division by zero. The factor 100.0 comes first, so the
// division is not done in integers: 1 of 8 gives 12.5.
double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

// The value at the fraction of the sorted values (nearest rank).
int Quantile(std::vector<int> values, double fraction) {
  // No values give 0. The vector is passed by value, so sorting it leaves the caller's order
  // alone.
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Adding 0.5 before the cut rounds to the nearest index. For 10 values the fraction 0.5 gives
  // 4.5 + 0.5 = 5, the sixth value; 0.1 gives index 1 and 0.9 gives index 8.
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Both ends are inclusive: with a width of 10, band 2 would read 20-29.
std::string BandName(int band) { return fmt::format("{}-{}", band * LifeStatistics::BandYears, band * LifeStatistics::BandYears + LifeStatistics::BandYears - 1); }

}  // namespace

LifeRecord LifeStatistics::PlayLife(HeadlessWorld& world, PlayerStrategy strategy, std::uint64_t seed, int roundTripEvery) {
  LifeRecord record;
  record.strategy = strategy;
  record.seed = seed;
  // Odd seeds play a female hero and even ones a male. The rule checks are off, yet findings may
  // still appear: the turn watch, the unanswered queue, the round trips and the cap report
  // regardless of that setting.
  LifeRun run(world, LifeSettings{.seed = seed, .gender = seed % 2 ? Gender::Female : Gender::Male, .name = "Kim", .roundTripEvery = roundTripEvery,
                                  .checkInvariants = false, .strategy = strategy});
  LifeWatch watch(record);
  // The callback samples the first year before it is played and then each following year once it
  // has started.
  const LifeReport report = run.PlayToDeath([&] { watch.YearStarted(run); });
  watch.LifeEnded(run);
  record.died = report.died;
  record.ageAtDeath = report.ageAtDeath;
  record.errors = report.errors;
  record.findings = report.findings.size();
  return record;
}

void LifeStatistics::Add(LifeRecord life) { lives.push_back(std::move(life)); }

std::string LifeStatistics::Table() const {
  std::vector<PlayerStrategy> strategies;
  // Strategies without a life get no column, so every cell is computed from at least one life. The
  // columns follow the order of AllStrategies.
  for (const PlayerStrategy strategy : AllStrategies())
    if (std::any_of(lives.begin(), lives.end(), [&](const LifeRecord& life) { return life.strategy == strategy; })) strategies.push_back(strategy);
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;
  // One row: a cell per strategy, from that strategy's lives.
  const auto row = [&](const std::string& label, const std::function<std::string(const std::vector<const LifeRecord*>&)>& cell) {
    std::vector<std::string> cells;
    for (const PlayerStrategy strategy : strategies) {
      std::vector<const LifeRecord*> own;
      for (const LifeRecord& life : lives)
        if (life.strategy == strategy) own.push_back(&life);
      // The cell function runs here, before row returns, which is why callers may pass lambdas
      // that capture a loop variable by reference.
      cells.push_back(cell(own));
    }
    rows.emplace_back(label, std::move(cells));
  };
  // The mean over lives, each with the same weight however long it lasted.
  const auto perLife = [](const std::vector<const LifeRecord*>& own, const std::function<double(const LifeRecord&)>& value) {
    double total = 0;
    for (const LifeRecord* life : own) total += value(*life);
    return own.empty() ? 0 : total / static_cast<double>(own.size());
  };
  // Lives that give no answer are left out of the whole, not counted as no: 3 yes among 4 known
  // answers in 10 lives is 75.0%.
  const auto share = [](const std::vector<const LifeRecord*>& own, const std::function<std::optional<bool>(const LifeRecord&)>& value) {
    int yes = 0;
    int known = 0;
    for (const LifeRecord* life : own)
      if (const auto answer = value(*life)) {
        ++known;
        yes += *answer ? 1 : 0;
      }
    return Number(Percent(yes, known)) + "%";
  };
  // Includes lives stopped by the turn cap, for which this is the age reached, so such lives pull
  // the percentiles towards the cap.
  const auto ages = [](const std::vector<const LifeRecord*>& own) {
    std::vector<int> values;
    for (const LifeRecord* life : own) values.push_back(life->ageAtDeath);
    return values;
  };

  row("lives", [](const auto& own) { return std::to_string(own.size()); });
  row("lives not ended by death", [](const auto& own) {
    return std::to_string(std::count_if(own.begin(), own.end(), [](const LifeRecord* life) { return !life->died; }));
  });
  row("age at death, median", [&](const auto& own) { return std::to_string(Quantile(ages(own), 0.5)); });
  row("age at death, 10th to 90th percentile", [&](const auto& own) {
    return std::to_string(Quantile(ages(own), 0.1)) + "-" + std::to_string(Quantile(ages(own), 0.9));
  });
  row("both parents alive at 10", [&](const auto& own) { return share(own, [](const LifeRecord& life) { return life.bothParentsAliveAt10; }); });
  row("a parent alive at 18", [&](const auto& own) { return share(own, [](const LifeRecord& life) { return life.aParentAliveAt18; }); });
  row("characters' deaths per life", [&](const auto& own) { return Number(perLife(own, [](const LifeRecord& life) { return life.characterDeaths; })); });
  row("funerals per life", [&](const auto& own) { return Number(perLife(own, [](const LifeRecord& life) { return life.funerals; })); });
  // Differs from the row above in counting a life once, however many funerals it had.
  row("lives with a funeral", [&](const auto& own) {
    return share(own, [](const LifeRecord& life) { return std::optional<bool>(life.funerals > 0); });
  });
  row("light at death, mean", [&](const auto& own) { return Number(perLife(own, [](const LifeRecord& life) { return life.light; })); });
  row("darkness at death, mean", [&](const auto& own) { return Number(perLife(own, [](const LifeRecord& life) { return life.darkness; })); });
  row("light won", [&](const auto& own) { return share(own, [](const LifeRecord& life) { return std::optional<bool>(life.lightWon); }); });
  row("darkness won", [&](const auto& own) { return share(own, [](const LifeRecord& life) { return std::optional<bool>(life.darknessWon); }); });
  // Two decimals, because one error in a hundred lives would vanish with one.
  row("errors logged per life", [&](const auto& own) { return Number(perLife(own, [](const LifeRecord& life) { return life.errors.size(); }), 2); });

  // Taken over all strategies together, so that each column covers the same bands. Without samples
  // it stays 0 and a single band is printed.
  int lastBand = 0;
  for (const LifeRecord& life : lives)
    for (const YearSample& year : life.years) lastBand = std::max(lastBand, year.age / BandYears);
  // The samples of the band, over the strategy's lives.
  const auto inBand = [](const std::vector<const LifeRecord*>& own, int band) {
    std::vector<const YearSample*> samples;
    for (const LifeRecord* life : own)
      for (const YearSample& year : life->years)
        if (year.age / BandYears == band) samples.push_back(&year);
    return samples;
  };
  // The share is taken of the years that had a pick. With 3 plot, 1 random and 6 empty years it is
  // 75.0%, not 30.0%.
  for (int band = 0; band <= lastBand; ++band)
    row("plot share of the year's pick, ages " + BandName(band), [&](const auto& own) {
      int plot = 0;
      int picked = 0;
      for (const YearSample* year : inBand(own, band)) {
        plot += year->pick == 'P' ? 1 : 0;
        picked += year->pick != '-' ? 1 : 0;
      }
      return Number(Percent(plot, picked)) + "%";
    });
  // Here the whole is every sampled year of the band, so the same ten years give 60.0%.
  for (int band = 0; band <= lastBand; ++band)
    row("years with no pick, ages " + BandName(band), [&](const auto& own) {
      const auto samples = inBand(own, band);
      return Number(Percent(static_cast<int>(std::count_if(samples.begin(), samples.end(), [](const YearSample* year) { return year->pick == '-'; })),
                            static_cast<int>(samples.size()))) +
             "%";
    });
  // Employment is sampled at the year's start, so a job both taken and lost within one year does
  // not show.
  for (int band = 0; band <= lastBand; ++band)
    row("employed, ages " + BandName(band), [&](const auto& own) {
      const auto samples = inBand(own, band);
      return Number(Percent(static_cast<int>(std::count_if(samples.begin(), samples.end(), [](const YearSample* year) { return year->employed; })),
                            static_cast<int>(samples.size()))) +
             "%";
    });
  row("youngest age employed", [](const auto& own) {
    // -1 stands for none found, since 0 is a possible age; it is printed as a dash.
    int youngest = -1;
    for (const LifeRecord* life : own)
      for (const YearSample& year : life->years)
        if (year.employed && (youngest < 0 || year.age < youngest)) youngest = year.age;
    return youngest < 0 ? std::string("-") : std::to_string(youngest);
  });
  const std::vector<std::pair<std::string, std::function<float(const YearSample&)>>> measures = {
      {"money", [](const YearSample& year) { return year.money; }},
      {"health", [](const YearSample& year) { return year.health; }},
      {"happiness", [](const YearSample& year) { return year.happiness; }},
      {"intelligence", [](const YearSample& year) { return year.intelligence; }},
      {"karma", [](const YearSample& year) { return year.karma; }}};
  // These means are taken over the sampled years, not over lives, so a life with more years in the
  // band weighs more. A strategy without samples there shows a dash, which keeps it apart from a
  // mean of 0.
  for (const auto& [name, measure] : measures)
    for (int band = 0; band <= lastBand; ++band)
      row(name + ", mean at ages " + BandName(band), [&](const auto& own) {
        const auto samples = inBand(own, band);
        double total = 0;
        for (const YearSample* year : samples) total += measure(*year);
        return samples.empty() ? std::string("-") : Number(total / static_cast<double>(samples.size()));
      });

  // Gathers the ids from all strategies, so a problem met under only one of them still gets its
  // row in the others' columns. The set drops duplicates and sorts, which keeps the row order the
  // same from table to table.
  std::set<std::string> problemIds;
  for (const LifeRecord& life : lives)
    for (const auto& [id, age] : life.problems) problemIds.insert(id);
  for (const std::string& id : problemIds) {
    row("problem " + id + ", per life", [&](const auto& own) {
      return Number(perLife(own, [&](const LifeRecord& life) {
                      return std::count_if(life.problems.begin(), life.problems.end(), [&](const auto& problem) { return problem.first == id; });
                    }),
                    2);
    });
    row("problem " + id + ", youngest age", [&](const auto& own) {
      int youngest = -1;
      for (const LifeRecord* life : own)
        for (const auto& [problem, age] : life->problems)
          if (problem == id && (youngest < 0 || age < youngest)) youngest = age;
      return youngest < 0 ? std::string("-") : std::to_string(youngest);
    });
  }
  // Divides by all the strategy's lives, including those that ended before the band, so late bands
  // also shrink because fewer heroes reach them.
  for (int band = 0; band <= lastBand; ++band)
    row("problems arising per life, ages " + BandName(band), [&](const auto& own) {
      return Number(perLife(own,
                            [&](const LifeRecord& life) {
                              return std::count_if(life.problems.begin(), life.problems.end(),
                                                   [&](const auto& problem) { return problem.second / BandYears == band; });
                            }),
                    2);
    });

  std::set<std::string> eventIds;
  for (const LifeRecord& life : lives)
    for (const auto& [id, times] : life.occurrences) eventIds.insert(id);
  for (const std::string& id : eventIds)
    row("event " + id + ", per life", [&](const auto& own) {
      return Number(perLife(own, [&](const LifeRecord& life) {
                      // A life without an entry for the event counts as 0 and still belongs to the
                      // mean.
                      const auto found = life.occurrences.find(id);
                      return found == life.occurrences.end() ? 0 : found->second;
                    }),
                    2);
    });
  // Counts an event when none of the strategy's lives saw it; one occurrence in one life is enough
  // to leave it out.
  row("events never seen", [&](const auto& own) {
    int never = 0;
    for (const std::string& id : eventIds)
      if (std::none_of(own.begin(), own.end(), [&](const LifeRecord* life) {
            const auto found = life->occurrences.find(id);
            return found != life->occurrences.end() && found->second > 0;
          }))
        ++never;
    return std::to_string(never);
  });

  std::size_t labelWidth = 0;
  for (const auto& [label, cells] : rows) labelWidth = std::max(labelWidth, label.size());
  // A minimum, not a limit: a longer cell or strategy name is printed whole and shifts the rest of
  // its line.
  constexpr std::size_t cellWidth = 10;
  // Labels are aligned left and cells right, each width being passed through the inner braces.
  std::string table = fmt::format("{:<{}}", "figure", labelWidth);
  for (const PlayerStrategy strategy : strategies) table += fmt::format(" | {:>{}}", StrategyName(strategy), cellWidth);
  table += "\n";
  for (const auto& [label, cells] : rows) {
    table += fmt::format("{:<{}}", label, labelWidth);
    for (const std::string& cell : cells) table += fmt::format(" | {:>{}}", cell, cellWidth);
    table += "\n";
  }
  return table;
}

}  // namespace project::lifesim
