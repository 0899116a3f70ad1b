#pragma once

#include "framework/services/stats/IStat.h"

namespace core {

// A stat of value type T: the current value the game reads and the base it is rebuilt from.
template <class T>
class IStatOf : public virtual IStat {
 public:
  virtual T Current() const = 0;
  // Used by modifiers while rebuilding; publishes nothing by itself.
  virtual void SetCurrent(T value) = 0;
  virtual T Base() const = 0;
};

}  // namespace core
