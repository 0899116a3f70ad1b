#pragma once

#include <functional>
#include <memory>

#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Tells its listener of every frame in which the primary pointer button went down, wherever it was
// pressed.
class WaitForClickBehaviour final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<WaitForClickBehaviour>(*this); }

  std::function<void()> onClick;

 protected:
  void OnFrameUpdate() override;
};

}  // namespace core
