// The per-frame costs of flows and game time: a start-up-sized sequence of instant states, and a
// frame of the time system holding many pending timers (only the next one may be looked at).

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/statemachine/EmptyState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/reactive/MessageBroker.h"

namespace {

const bool registered = [] {
  core::UseServiceTypes();
  return true;
}();

void BM_InstantSequence(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::vector<core::StackStatePtr> states;
    states.reserve(length);
    for (std::size_t i = 0; i < length; ++i) states.push_back(std::make_shared<core::EmptyState>());
    const core::SequenceSSMPtr machine = core::SequenceSSM::CreateAndRun(std::move(states));
    benchmark::DoNotOptimize(machine->IsCompleted());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InstantSequence)->Arg(25)->Arg(200);

// A running game's time system with the given number of timers due far later.
class PendingTimers {
 public:
  explicit PendingTimers(int count) {
    core::DimensionsUtility::SetSource(core::DimensionName::GameTemp, [this] { return gameTemp; });
    core::DimensionsUtility::SetBrokerSource(core::DimensionName::GameTemp, [this] { return broker; });
    platform::SceneObject::Create("ServerTime")->AddComponent<core::ServerTimeController>();
    system = core::ECF::CreateWithNewEntity<core::TimeSystem>(gameTemp);
    system->Initialize();
    system->RunTime();
    for (int i = 0; i < count; ++i) system->AddTimer(3600.0f + static_cast<float>(i % 977), nullptr);
  }
  ~PendingTimers() { core::DimensionsUtility::ClearSources(); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<core::Dimension> gameTemp = std::make_shared<core::Dimension>(core::DimensionName::GameTemp);
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
  std::shared_ptr<core::TimeSystem> system;
};

void BM_TimeSystemFrame(benchmark::State& state) {
  PendingTimers world(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    world.clock->Advance(0.016);
    world.system->IncreaseTime(0.016f);
  }
}
BENCHMARK(BM_TimeSystemFrame)->Arg(10)->Arg(10000);

void BM_AddTimer(benchmark::State& state) {
  PendingTimers world(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    // Insertion into the sorted list; the list grows by one timer per iteration.
    benchmark::DoNotOptimize(world.system->AddTimer(1800.0f + static_cast<float>(++i % 613), nullptr));
  }
}
BENCHMARK(BM_AddTimer)->Arg(10000);

}  // namespace
