#pragma once

namespace core {

class Signal;
class SignalsHandlerController;

// Something that reacts to an entity's signals: a running effect, a custom handler asset.
class ISignalHandler {
 public:
  virtual ~ISignalHandler() = default;
  virtual bool CanHandleSignal(const Signal& signal) = 0;
  virtual void HandleSignal(SignalsHandlerController& signalsHandlerController, const Signal& signal) = 0;
  virtual void Stop() = 0;
};

}  // namespace core
