#pragma once

#include <memory>

#include "framework/ui/effects/ParticlesEffect.h"

namespace core {

// The quick swoosh of particles the effects manager shows at a point the camera sees.
class VzhuhEffect final : public ParticlesEffect {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<VzhuhEffect>(*this); }
};

}  // namespace core
