#pragma once

#include <memory>

#include "framework/services/signals/CustomSignalHandler.h"

namespace core {

// Passes the signal to the first signal handler on the main UI item of the signal's invoker. Entities
// keep no main UI item in this system, so asking for it raises its argument error.
class RedirectToMainUIItemSignalHandler final : public CustomSignalHandler {
 public:
  bool CanHandleSignal(const Signal&) override { return true; }
  void HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) override;
  // Stops the handler found on the last redirection.
  void Stop() override;

 private:
  std::weak_ptr<ISignalHandler> signalHandler;
};

}  // namespace core
