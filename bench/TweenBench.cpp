#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/tweens/Tweens.h"

namespace {

// One frame of many looping float tweens: what a screen full of pulsing and fading elements costs.
void BM_TweenFrame(benchmark::State& state) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  std::vector<std::shared_ptr<platform::ValueTween<float>>> tweens;
  for (auto& value : values) {
    auto tween = platform::Tweens::To([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f);
    tween->SetLoops(platform::Tween::InfiniteLoops, platform::LoopType::Yoyo).Play();
    tweens.push_back(std::move(tween));
  }
  for (auto _ : state) engine.Tick(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace
