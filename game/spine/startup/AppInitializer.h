#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"

namespace project {

// The game scene's start-up object: when the scene starts it runs the application's start-up.
class AppInitializer final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AppInitializer>(*this); }

 protected:
  void OnStarted() override;
};

}  // namespace project
