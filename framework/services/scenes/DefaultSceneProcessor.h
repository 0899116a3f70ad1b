#pragma once

#include <memory>

#include "framework/services/scenes/SceneProcessor.h"

namespace core {

// Lets a new scene settle for 10 frames, once, until it is prepared for unloading.
class DefaultSceneProcessor final : public SceneProcessor {
 public:
  static constexpr int SettlingFrames = 10;

  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<DefaultSceneProcessor>(); }

  platform::Task ProceedSceneLoading() override;
  platform::Task PrepareSceneUnloading() override;
};

}  // namespace core
