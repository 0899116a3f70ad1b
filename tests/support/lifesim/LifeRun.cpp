/*
 * Drives one life from a new game to the hero's death, drawing all randomness from generators
 * seeded by the settings so that a seed can be replayed. A year runs in three phases that must
 * keep their order: the player's part, the request to end the year, and the answers that let it
 * end. Steps and answers are followed by a check of the rules, while a subscription watches each
 * change of turn. Findings from all of these gather in one report.
 */
#include "tests/support/lifesim/LifeRun.h"

#include <fmt/format.h>

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/core/Entity.h"
#include "platform/core/EngineRandom.h"
#include "tests/support/lifesim/HeadlessWorld.h"

namespace project::lifesim {

namespace {

// The hero's free money and action points together with every reserve's.
std::pair<long long, long long> PoolsWithReserves(LifeGame& game) {
  // Moving 30 of 100 money into a reserve gives 70 + 30, so the sums stay equal as long as a step
  // only shifts amounts. Without a hero both sums are 0.
  const auto hero = game.GetHero();
  if (!hero) return {0, 0};
  long long money = hero->Money()->MoneyLeft();
  long long points = hero->ActionPoints()->Base();
  if (const auto world = core::DimensionsUtility::GetDimension(core::DimensionName::Game))
    for (const core::EntityPtr& entity : world->GetAllEntities())
      if (const auto reserve = entity->GetExisting<ReservedExpanses>()) {
        money += reserve->ReservedMoney();
        points += reserve->ReservedAP();
      }
  return {money, points};
}

}  // namespace

// The settings parameter has been moved from by the time the generators are built, so the seed is
// read from the member, which is declared ahead of them. Seed 5 gives the player 11 and the engine
// 5; the shuffle seed is an unsigned sum that may wrap.
LifeRun::LifeRun(HeadlessWorld& world, LifeSettings settings)
    : world(world),
      settings(std::move(settings)),
      game(world),
      choices(this->settings.seed * 2 + 1),
      engineDraws(std::make_shared<platform::RandomRange>(this->settings.seed)),
      shuffleDraws(std::make_shared<platform::RandomRange>(this->settings.seed + 0x9E3779B97F4A7C15ull)) {
  // Both sources are set through static calls, so a second run alive at the same time would
  // replace them.
  platform::EngineRandom::Set(engineDraws);
  core::ArrayExtensions::SetGenerator(shuffleDraws);
}

LifeRun::~LifeRun() {
  // The subscription goes first because its callback uses this run and its game; the generators go
  // last, so closing the game can still draw from them.
  if (turnWatch) turnWatch->Dispose();
  game.Close();
  platform::EngineRandom::Set(nullptr);
  core::ArrayExtensions::SetGenerator(nullptr);
}

void LifeRun::Begin() {
  // Clears the log before the game starts, so the errors reported at the end belong to this life.
  world.Log().Clear();
  game.StartNew();
  game.CreateHero(settings.gender, settings.name);
  FollowTurns();
  Check("the hero's creation");
}

int LifeRun::Turn() const {
  const auto turns = game.Turns();
  return turns ? turns->CurrentTurn() : 0;
}

bool LifeRun::IsAwaitingEvents() const {
  const auto turns = game.Turns();
  return turns && turns->IsAwaitingEventsToEndTurn();
}

bool LifeRun::IsOver() const {
  const auto hero = game.GetHero();
  // A dead hero is not enough: events still queued, such as those the death itself brought, have
  // to be answered first.
  const auto events = game.Events();
  return !hero || (hero->Status() == CharacterStatus::Dead && (!events || events->IsFreeQueue()));
}

std::string LifeRun::When(const std::string& moment) const { return fmt::format("seed {}, turn {}, {}", settings.seed, Turn(), moment); }

void LifeRun::Check(const std::string& moment) {
  if (settings.checkInvariants) LifeInvariants::CheckAlways(game, When(moment), report.findings);
}

// The turn grows by one exactly when a year ends, and only with no event left.
void LifeRun::FollowTurns() {
  if (turnWatch) turnWatch->Dispose();
  // Takes the present turn as the baseline, which is why this must run again after each load.
  expectedTurn = Turn();
  const auto turns = game.Turns();
  if (!turns) return;
  turnWatch = turns->OnEveryTurn(false).Subscribe([this](const core::Changed<TurnComponent>& change) {
    // A change without a component reads as -1, which shows up as a wrong turn.
    const int turn = change.component ? change.component->currentTurn : -1;
    if (turn != expectedTurn + 1)
      report.findings.push_back(When(fmt::format("TurnGrowsByOne: the turn went from {} to {}", expectedTurn, turn)));
    // Follows the actual turn even after a mismatch, so one jump is reported once and not again
    // each year.
    expectedTurn = turn;
    const auto events = game.Events();
    if (events && !events->IsFreeQueue()) report.findings.push_back(When("QueueEmptyWhenTheTurnAdvances: an event is still queued"));
  });
}

void LifeRun::AnswerAll(const std::string& moment) {
  // Stops after 200 answers, so events that keep launching others cannot hang the run; the test
  // below then reports the queue that is left.
  for (int guard = 0; guard < 200 && PlayerSteps::AnswerCurrentEvent(game, choices, settings.strategy); ++guard) {
    ++report.stepsTaken["AnswerCurrentEvent"];
    Check("after an answer, " + moment);
  }
  const auto events = game.Events();
  if (events && !events->IsFreeQueue()) report.findings.push_back(When("the queue never empties, " + moment));
}

void LifeRun::Play(const PlayerStep& step) {
  const auto before = step.movesReservesOnly ? PoolsWithReserves(game) : std::pair<long long, long long>{};
  // A step that does not apply returns false: it is neither counted nor checked, but it has used
  // up one of the year's tries.
  if (!step.play(game, choices)) return;
  ++report.stepsTaken[step.name];
  // Compared before the events are answered, since an answer may rightly change money or points.
  if (step.movesReservesOnly && settings.checkInvariants) {
    const auto after = PoolsWithReserves(game);
    if (after != before)
      report.findings.push_back(When(fmt::format("after {}: FreePlusReservedKept: money {} then {}, action points {} then {}", step.name,
                                                 before.first, after.first, before.second, after.second)));
  }
  Check("after " + step.name);
  AnswerAll("after " + step.name);
}

void LifeRun::PlayersPart() {
  AnswerAll("at the year's start");
  if (game.GetHero() && game.GetHero()->Status() == CharacterStatus::Dead) return;
  if (settings.checkInvariants) LifeInvariants::CheckYearStarted(game, When("the year's start"), report.findings);
  // With a value of 10 this runs at turns 10, 20 and so on, but not at turn 0.
  if (settings.roundTripEvery > 0 && Turn() > 0 && Turn() % settings.roundTripEvery == 0) RoundTrip();
  const auto& steps = PlayerSteps::All();
  for (int i = 0; i < settings.stepsPerYear; ++i) Play(steps[static_cast<std::size_t>(choices.Pick(static_cast<int>(steps.size())))]);
}

void LifeRun::EndYear() {
  // Noted before the attempt, so that FinishYear can expect exactly one more.
  turnBeforeEnd = Turn();
  if (!PlayerSteps::EndTurn(game, choices)) {
    report.findings.push_back(When("the year could not be ended"));
    return;
  }
  ++report.stepsTaken["EndTurn"];
  Check("after EndTurn");
}

void LifeRun::FinishYear() {
  AnswerAll("while the year ends");
  if (Turn() != turnBeforeEnd + 1)
    report.findings.push_back(When(fmt::format("TurnGrowsByOne: an ended year left the turn at {} after {}", Turn(), turnBeforeEnd)));
}

bool LifeRun::PlayYear() {
  PlayersPart();
  if (IsOver()) return false;
  EndYear();
  FinishYear();
  return !IsOver();
}

LifeReport LifeRun::PlayToDeath(const std::function<void()>& eachYear) {
  if (!game.IsRunning()) Begin();
  if (eachYear) eachYear();
  // Reaching the cap ends the loop without another eachYear call.
  while (PlayYear() && Turn() < settings.turnCap)
    if (eachYear) eachYear();
  const auto hero = game.GetHero();
  report.turns = Turn();
  report.died = hero && hero->Status() == CharacterStatus::Dead;
  report.ageAtDeath = hero ? hero->Age() : 0;
  if (!report.died) report.findings.push_back(When(fmt::format("the hero is still alive after {} years", settings.turnCap)));
  else if (settings.checkInvariants)
    LifeInvariants::CheckDeath(game, When("the hero's death"), report.findings);
  report.errors = world.Log().Errors();
  return report;
}

LifeRun::Snapshot LifeRun::Take() const { return Snapshot{game.SaveBytes(), *engineDraws, *shuffleDraws, choices, Turn()}; }

void LifeRun::Restore(const Snapshot& snapshot) {
  // The draws are put back after loading, so whatever the load itself drew does not count. They
  // are written into the existing objects, which the engine and the shuffles were given.
  game.Load(snapshot.bytes);
  *engineDraws = snapshot.engineDraws;
  *shuffleDraws = snapshot.shuffleDraws;
  choices = snapshot.player;
  FollowTurns();
  // A snapshot taken while the year waits for events goes on with FinishYear, which needs the turn
  // at which that ending began.
  turnBeforeEnd = IsAwaitingEvents() ? Turn() : turnBeforeEnd;
}

void LifeRun::RoundTrip() {
  const LifeGame::Bytes saved = game.SaveBytes();
  game.Load(saved);
  FollowTurns();
  ++report.roundTrips;
  const LifeGame::Bytes again = game.SaveBytes(1);
  if (again != saved) {
    // If one save is merely the start of the other, the offset is the shorter one's length: 90 for
    // saves of 100 and 90 bytes.
    std::size_t at = 0;
    while (at < saved.size() && at < again.size() && saved[at] == again[at]) ++at;
    report.findings.push_back(When(fmt::format("SaveLoadSaveIdentical: {} bytes, then {}; the first difference at byte {}", saved.size(), again.size(), at)));
  }
  Check("after a save and load");
}

}  // namespace project::lifesim
