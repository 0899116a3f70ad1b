/*
 * Advances the playing tweens by each frame's delta time. Current ties a single static runner to
 * the running engine by subscribing Update to its update stream, and Update drops from tweens_
 * whatever has stopped playing.
 */
#include "platform/tweens/TweenRunner.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace platform {

TweenRunner& TweenRunner::Current() {
  static TweenRunner runner;
  Engine& engine = Engine::Current();
  if (runner.boundEngine_.expired()) {
    // The engine the tweens ran on is gone (its every-frame stream freed our observer with the token).
    for (const auto& tween : runner.tweens_) tween->scheduled_ = false;
    runner.tweens_.clear();
    // The subscribed lambda keeps this token alive although its body never uses it. Without that
    // capture boundEngine_ would expire at once, and each call to Current would clear the tweens
    // and subscribe again.
    auto token = std::make_shared<char>(0);
    runner.boundEngine_ = token;
    engine.EveryUpdate().Subscribe([token](const std::int64_t&) {
      if (Engine::Exists()) runner.Update(Engine::Current().Time().DeltaTime());
    });
  }
  return runner;
}

void TweenRunner::Schedule(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::Update(float deltaSeconds) {
  const auto frame = Engine::Current().Time().FrameCount();
  // A setter may play another tween and so reach Schedule; looping over a copy keeps that
  // push_back from invalidating the iterators.
  const auto tweens = tweens_;
  for (const auto& tween : tweens) {
    // One played during this frame's updates moves from the next frame on.
    if (!tween->IsPlaying() || tween->playedInFrame_ == frame) continue;
    if (tween->TargetDestroyed()) {
      tween->Kill();
      continue;
    }
    tween->Advance(deltaSeconds);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
    if (tween->IsPlaying()) return false;
    tween->scheduled_ = false;
    return true;
  });
}

std::size_t TweenRunner::KillAll(const EngineObject& target) {
  std::size_t killed = 0;
  for (const auto& tween : tweens_) {
    if (!tween->IsPlaying() || !tween->HasTarget(target)) continue;
    // The entry stays in tweens_ until Update sweeps it out, as erasing it here would upset the
    // loop.
    tween->Kill();
    ++killed;
  }
  return killed;
}

bool TweenRunner::IsTweening(const EngineObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&target](const auto& tween) { return tween->IsPlaying() && tween->HasTarget(target); });
}

std::size_t TweenRunner::PlayingCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsPlaying(); }));
}

}  // namespace platform
