#pragma once

#include "framework/ui/elements/TransitionMode.h"

namespace core {

// One look a handler may play for a mode.
class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual void Play() = 0;
  virtual void Interrupt() = 0;
  virtual bool CanHandle(TransitionMode mode) const = 0;
};

}  // namespace core
