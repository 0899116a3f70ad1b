/*
 * Begins an effect on a Start signal, remembers that signal's context and joins the active
 * handlers, so that later signals can be matched to the effect through CanHandleSignal.
 */
#include "framework/services/signals/ComplexEffectBehaviour.h"

#include "framework/entities/core/Entity.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

bool ComplexEffectBehaviour::CanHandleSignal(const Signal& signal) {
  // Refusing Start keeps a running effect from claiming a second Start of its own context.
  return signal.Context() == initialContext && signal.Status() != SignalStatus::Start;
}

void ComplexEffectBehaviour::HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) {
  // The controller is held weakly: it belongs to the bindings of its entity's dimension.
  if (const auto& entity = signalsHandlerController.GetEntity()) handlerController = SignalsHandlerController::ExistingOn(*entity);
  // Whole values are compared, not flags: a combined status such as Start | Stop (3) fits no case
  // and does nothing here.
  switch (signal.Status()) {
    case SignalStatus::Start: {
      initialContext = signal.Context();
      SetReleaseTimerIfRequired();
      signalsHandlerController.AddToActiveHandlers(std::dynamic_pointer_cast<ISignalHandler>(shared_from_this()));
      StartEffect(signalsHandlerController, signal);
      return;
    }
    case SignalStatus::Update: UpdateEffect(signalsHandlerController, signal); return;
    case SignalStatus::Stop: Stop(); return;
    default: return;
  }
}

void ComplexEffectBehaviour::StartEffect(SignalsHandlerController&, const Signal&) {
  // Stop ignores an inactive object, so this activation is also what lets the effect be stopped
  // later. An override that skips it must activate the object itself.
  if (const auto sceneObject = GetSceneObject()) sceneObject->SetActive(true);
}

}  // namespace core
