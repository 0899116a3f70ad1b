#pragma once

#include "framework/services/signals/EffectBehaviour.h"
#include "framework/services/signals/SignalContext.h"

namespace core {

// An effect that a Start signal begins and that then, as a running handler of its entity, follows
// the Update and Stop signals of the same context.
class ComplexEffectBehaviour : public EffectBehaviour {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ComplexEffectBehaviour>(*this); }
  // Same context as the one that started it, and not a Start.
  bool CanHandleSignal(const Signal& signal) override;
  void HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) override;
  // Activates its object.
  virtual void StartEffect(SignalsHandlerController& signalsHandlerController, const Signal& signal);
  virtual void UpdateEffect(SignalsHandlerController&, const Signal&) {}

  SignalContext InitialContext() const { return initialContext; }

 private:
  SignalContext initialContext = SignalContext::None;
};

}  // namespace core
