#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace core {

// A widget that reports clicks of its own deciding (a tap that did not move too far, ...): one event a
// click.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual platform::Observable<platform::Unit> OnClick() = 0;
};

}  // namespace core
