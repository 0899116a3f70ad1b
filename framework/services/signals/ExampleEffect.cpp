/*
 * Writes the amount from the signal's data into the label, then leaves the rest of the handling to
 * the base class.
 */
#include "framework/services/signals/ExampleEffect.h"

#include <string>

#include "framework/entities/core/Entity.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/stats/IntValueComponent.h"

namespace core {

void ExampleEffect::HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) {
  const auto amount = signal.Data() ? signal.Data()->Get<IntValueComponent>() : nullptr;
  // A missing label skips only the text; the base class still handles the signal.
  if (const auto label = text.Get()) label->SetText(amount ? std::to_string(amount->intValue) : "0");
  SimpleEffectBehavior::HandleSignal(signalsHandlerController, signal);
}

}  // namespace core
