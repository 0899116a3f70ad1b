#pragma once

#include "framework/services/signals/SimpleEffectBehavior.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace core {

// A sample effect: shows the amount a signal carries (its data's IntValueComponent, 0 without one).
class ExampleEffect final : public SimpleEffectBehavior {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ExampleEffect>(*this); }
  void HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) override;

  // The label the amount is written into.
  platform::ObjectHandle<platform::Text> text;
};

}  // namespace core
