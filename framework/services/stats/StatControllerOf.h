#pragma once

#include "framework/services/stats/IStatControllerOf.h"
#include "framework/services/stats/StatController.h"

namespace core {

// A stat controller that reads and writes the stat's values; writing Base runs the stat's full base
// setter (clamping, modifiers, change message).
template <class T, class TK>
class StatControllerOf : public StatController<T>, public IStatControllerOf<TK> {
 public:
  TK Current() const override { return this->statComponent->Current(); }
  virtual void SetCurrent(TK value) { this->statComponent->SetCurrent(value); }
  TK Base() const override { return this->statComponent->Base(); }
  virtual void SetBase(TK value) { this->statComponent->SetBase(value); }
};

}  // namespace core
