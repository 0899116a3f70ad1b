#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace platform {

// The platform's back key (Escape on the desktop, the back button on phones). The back end presses it
// between frames; the input controller asks during the next frame whether it went down.
class BackKey {
 public:
  static void Press();
  // True during the first engine frame after a press.
  static bool WentDownThisFrame();
  // Each press, at once.
  static Observable<Unit> OnPressed();
};

}  // namespace platform
