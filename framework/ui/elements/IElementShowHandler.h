#pragma once

#include "framework/ui/elements/TransitionMode.h"

namespace core {

class UIElement;

// A component beside an element that gives it its look while it appears; it acts only for the modes
// it accepts.
class IElementShowHandler {
 public:
  virtual ~IElementShowHandler() = default;
  virtual bool CanHandleShow(TransitionMode mode) = 0;
  virtual void OnShow(UIElement& element, TransitionMode mode) = 0;
};

}  // namespace core
