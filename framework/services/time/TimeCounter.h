#pragma once

#include <memory>

#include "framework/foundation/utilities/SingletonBehaviour.h"

namespace core {

class TimeSystem;

// Hands the engine's frame delta to the running game's time system every frame. Made once at
// start-up and kept across scene loads; each game's time system attaches itself.
class TimeCounter final : public SingletonBehaviour<TimeCounter> {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TimeCounter>(*this); }

  void SetTimeSystem(const std::shared_ptr<TimeSystem>& system) { timeSystem = system; }
  std::shared_ptr<TimeSystem> GetTimeSystem() const { return timeSystem.lock(); }

 protected:
  void OnFrameUpdate() override;

 private:
  // Weak: the time system belongs to its entity's bindings.
  std::weak_ptr<TimeSystem> timeSystem;
};

}  // namespace core
