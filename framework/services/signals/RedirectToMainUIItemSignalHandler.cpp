#include "framework/services/signals/RedirectToMainUIItemSignalHandler.h"

#include "framework/entities/core/Entity.h"
#include "framework/services/signals/Signal.h"

namespace core {

void RedirectToMainUIItemSignalHandler::HandleSignal(SignalsHandlerController&, const Signal& signal) {
  if (!signal.Invoker()) return;
  // Raises: there is no main UI item to look for a handler on.
  signal.Invoker()->GetMainUiItem();
}

void RedirectToMainUIItemSignalHandler::Stop() {
  if (const auto handler = signalHandler.lock()) handler->Stop();
}

}  // namespace core
