#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Marks a light's direction in a scene; writes it for the light-baking work.
class LightDirection final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LightDirection>(*this); }

  // Logs the direction the light shines from (the opposite of its forward) as "x, y, z".
  void PrintLightDirection() const;
};

}  // namespace core
