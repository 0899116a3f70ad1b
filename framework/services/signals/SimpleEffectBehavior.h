#pragma once

#include "framework/services/signals/EffectBehaviour.h"

namespace core {

// An effect that only shows itself: never a running handler.
class SimpleEffectBehavior : public EffectBehaviour {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SimpleEffectBehavior>(*this); }
  bool CanHandleSignal(const Signal&) override { return false; }
  // Starts the release timer when it has one and activates its object.
  void HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) override;
};

}  // namespace core
