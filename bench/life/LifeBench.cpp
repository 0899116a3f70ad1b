// A whole life played headless by a seeded player, and one end of turn of a mid-life hero with twenty
// characters; bench/callgrind-life.sh counts their instructions.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/life/creatures/Hero.h"
#include "game/life/relations/RelationInfo.h"
#include "game/life/relations/RelationsController.h"
#include "tests/support/lifesim/HeadlessWorld.h"
#include "tests/support/lifesim/LifeRun.h"

namespace {

using project::lifesim::HeadlessWorld;
using project::lifesim::LifeRun;
using project::lifesim::LifeSettings;

// The first game reads every blueprint; the benchmarks measure the games after it.
HeadlessWorld& World() {
  static HeadlessWorld world(LIFESIM_DATA_DIR);
  static const bool warmed = [] {
    LifeRun run(world, LifeSettings{.seed = 1, .checkInvariants = false});
    run.PlayToDeath();
    return true;
  }();
  (void)warmed;
  return world;
}

LifeSettings Player(std::uint64_t seed) { return LifeSettings{.seed = seed, .checkInvariants = false}; }

// One iteration of WholeLife, on its own so callgrind can count it.
[[gnu::noinline]] int PlayOneLife(std::uint64_t seed) {
  LifeRun run(World(), Player(seed));
  return run.PlayToDeath().turns;
}

void WholeLife(benchmark::State& state) {
  World();
  std::uint64_t seed = 100;
  for (auto _ : state) benchmark::DoNotOptimize(PlayOneLife(seed++));
}
BENCHMARK(WholeLife)->Unit(benchmark::kMillisecond);

// One iteration of EndOfTurnMidLife: the end of the year and every event until the next one.
[[gnu::noinline]] void EndOneTurn(LifeRun& run) {
  run.EndYear();
  run.FinishYear();
}

void EndOfTurnMidLife(benchmark::State& state) {
  LifeRun run(World(), Player(7));
  run.Begin();
  for (int year = 0; year < 30 && run.PlayYear(); ++year) {
  }
  // Friends up to twenty characters beside the hero.
  const auto hero = run.Game().GetHero();
  while (hero->Relations()->GetCharacters().size() < 20)
    hero->Relations()->CreateAndInitCharacter(project::RelationInfo("HumanFriend", "Friend"));
  run.PlayersPart();
  const LifeRun::Snapshot midLife = run.Take();
  for (auto _ : state) {
    state.PauseTiming();
    run.Restore(midLife);
    state.ResumeTiming();
    EndOneTurn(run);
  }
  state.counters["characters"] = static_cast<double>(run.Game().GetHero()->Relations()->GetCharacters().size());
}
BENCHMARK(EndOfTurnMidLife)->Unit(benchmark::kMicrosecond);

}  // namespace
