#pragma once

#include "framework/services/stats/IStatController.h"

namespace core {

// A stat controller over a stat of value type TK.
template <class TK>
class IStatControllerOf : public virtual IStatController {
 public:
  virtual TK Current() const = 0;
  virtual TK Base() const = 0;
};

}  // namespace core
