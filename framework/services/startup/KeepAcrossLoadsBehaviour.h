#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Moves its object, when created, into the scene that scene loads leave in place.
class KeepAcrossLoadsBehaviour final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<KeepAcrossLoadsBehaviour>(*this); }

 protected:
  void OnCreated() override;
};

}  // namespace core
